/*
 * Implements Database over libpqxx on one connection. A query runs in its own committed
 * transaction, or inside the one in_transaction has open. Parameters are sent as text, and result
 * fields come back as null, bytes or text. A recursive mutex serializes every call, and it lets
 * query, when called from the work inside in_transaction, take the lock again on the same thread.
 */
#include "database.h"

#include <pqxx/pqxx>

#include <mutex>
#include <optional>
#include <stdexcept>

namespace {

// Any number that is this program's own; the advisory lock it names is
// held only while the schema is migrated.
const Dialect postgresql_dialect{"BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY", "BYTEA",
                                 "SELECT pg_advisory_xact_lock(25072025)"};
// A field of this type is turned back into raw bytes in run; any other non-null field is copied as
// its text.
constexpr pqxx::oid BYTEA_OID = 17;

// PostgreSQL reads a byte string given as text in its hex form.
std::string as_text(const SqlValue& value)
{
    if (const int64_t* number = std::get_if<int64_t>(&value))
        return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    static const char digits[] = "0123456789abcdef";
    // Byte strings go out in hex form, high nibble first: bytes 0x1F, 0xA0 become "\x1fa0".
    std::string hex = "\\x";
    for (const unsigned char c : std::get<Bytes>(value).data) {
        hex += digits[c >> 4];
        hex += digits[c & 0xF];
    }
    return hex;
}

class PostgresqlDatabase final : public Database {
public:
    // where_ is declared before connection_, so it is set before the connection opens from it. A
    // failure to connect throws here, and open_postgresql rewords that.
    explicit PostgresqlDatabase(const std::string& connection) : where_(connection), connection_(std::in_place, where_)
    {
    }

    const Dialect& dialect() const override { return postgresql_dialect; }

    std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& parameters) override
    {
        std::lock_guard lock(mutex_);
        // Inside a transaction a statement joins it uncommitted and is never retried, so errors
        // reach in_transaction, which aborts.
        if (transaction_)
            return run(*transaction_, sql, parameters);
        try {
            return run_alone(sql, parameters);
        } catch (const pqxx::broken_connection&) {
            // The database restarted, or ended this server's session. The
            // statement never reached a commit (a break there is reported
            // as in doubt, not broken), so it is safe to run again.
            connection_.emplace(where_);
            // Only one retry on a fresh connection; a second break goes to the caller.
            return run_alone(sql, parameters);
        }
    }

    void in_transaction(const std::function<void()>& work) override
    {
        std::lock_guard lock(mutex_);
        // A transaction is only begun on an open connection, so a session the server ended is
        // replaced first.
        if (!connection_->is_open())
            connection_.emplace(where_);
        transaction_.emplace(*connection_);
        try {
            work();
            transaction_->commit();
        } catch (...) {
            // Destroying the uncommitted work aborts it, and clearing transaction_ sends later
            // queries back to running alone.
            transaction_.reset();
            throw;
        }
        transaction_.reset();
    }

private:
    std::vector<SqlRow> run_alone(const std::string& sql, const std::vector<SqlValue>& parameters)
    {
        pqxx::work work(*connection_);
        std::vector<SqlRow> rows = run(work, sql, parameters);
        work.commit();
        return rows;
    }

    static std::vector<SqlRow> run(pqxx::work& work, const std::string& sql, const std::vector<SqlValue>& parameters)
    {
        std::vector<std::string> texts;
        for (const SqlValue& value : parameters)
            texts.push_back(as_text(value));
        // Every parameter is passed as text, and the server converts it to the type the statement
        // needs.
        const pqxx::result result = work.exec_params(sql, pqxx::prepare::make_dynamic_params(texts));
        std::vector<SqlRow> rows;
        for (const pqxx::row& row : result) {
            SqlRow& out = rows.emplace_back();
            for (const pqxx::field& field : row) {
                // A null becomes a default-constructed value.
                if (field.is_null())
                    out.emplace_back();
                else if (field.type() == BYTEA_OID)
                    out.push_back(pqxx::binarystring(field).str());
                else
                    out.emplace_back(field.c_str(), field.size());
            }
        }
        return rows;
    }

    const std::string where_;
    std::optional<pqxx::connection> connection_;
    std::optional<pqxx::work> transaction_;
    std::recursive_mutex mutex_;
};

} // namespace

std::unique_ptr<Database> open_postgresql(const std::string& connection)
{
    try {
        // A pqxx failure while connecting leaves as a runtime_error carrying its message.
        return std::make_unique<PostgresqlDatabase>(connection);
    } catch (const pqxx::failure& failure) {
        throw std::runtime_error(std::string("cannot connect to PostgreSQL: ") + failure.what());
    }
}
