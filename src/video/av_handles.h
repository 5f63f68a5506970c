/*
 * Deleters that let std::unique_ptr own FFmpeg's codec contexts, frames, packets and scaler
 * contexts, each released by its library's own free call.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <memory>

// FFmpeg's objects, each freed by its own function when its owner goes.

struct CodecContextFree {
    // These free calls take the pointer's address and null it, so each works on its by-value copy;
    // sws_freeContext takes the pointer itself.
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFree {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

using CodecContext = std::unique_ptr<AVCodecContext, CodecContextFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Scaler = std::unique_ptr<SwsContext, ScalerFree>;
