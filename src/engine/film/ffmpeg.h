// FFmpeg's functions. Its libraries bring well over a hundred others with them, so they are loaded only when the first
// film is opened. Private to the engine and the cooker.
#pragma once

#include <memory>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/platform/shared_library.h"

namespace engine {

struct Ffmpeg {
  // Throws std::runtime_error when the libraries are missing.
  static const Ffmpeg& Get();
  // Passes a result on, or throws std::runtime_error for one that means failure.
  static int Check(int result, std::string_view doing);

  struct Free {
    void operator()(AVCodecContext* codec) const { Get().avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { Get().av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { Get().av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { Get().scaling.sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { Get().swr_free(&resampler); }
  };
  template <class T>
  using Held = std::unique_ptr<T, Free>;

  // The codec, utility and resampling libraries come with this one.
  SharedLibrary library{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
  LIBRARY_FUNCTION(av_buffer_create);
  LIBRARY_FUNCTION(av_channel_layout_default);
  LIBRARY_FUNCTION(av_dict_free);
  LIBRARY_FUNCTION(av_dict_set);
  LIBRARY_FUNCTION(av_find_best_stream);
  LIBRARY_FUNCTION(av_frame_alloc);
  LIBRARY_FUNCTION(av_frame_free);
  LIBRARY_FUNCTION(av_frame_get_buffer);
  LIBRARY_FUNCTION(av_frame_ref);
  LIBRARY_FUNCTION(av_frame_unref);
  LIBRARY_FUNCTION(av_interleaved_write_frame);
  LIBRARY_FUNCTION(av_log_set_level);
  LIBRARY_FUNCTION(av_packet_alloc);
  LIBRARY_FUNCTION(av_packet_free);
  LIBRARY_FUNCTION(av_packet_rescale_ts);
  LIBRARY_FUNCTION(av_packet_unref);
  LIBRARY_FUNCTION(av_read_frame);
  LIBRARY_FUNCTION(av_strerror);
  LIBRARY_FUNCTION(av_write_trailer);
  LIBRARY_FUNCTION(avcodec_alloc_context3);
  LIBRARY_FUNCTION(avcodec_find_encoder);
  LIBRARY_FUNCTION(avcodec_free_context);
  LIBRARY_FUNCTION(avcodec_open2);
  LIBRARY_FUNCTION(avcodec_parameters_from_context);
  LIBRARY_FUNCTION(avcodec_parameters_to_context);
  LIBRARY_FUNCTION(avcodec_receive_frame);
  LIBRARY_FUNCTION(avcodec_receive_packet);
  LIBRARY_FUNCTION(avcodec_send_frame);
  LIBRARY_FUNCTION(avcodec_send_packet);
  LIBRARY_FUNCTION(avformat_alloc_output_context2);
  LIBRARY_FUNCTION(avformat_close_input);
  LIBRARY_FUNCTION(avformat_find_stream_info);
  LIBRARY_FUNCTION(avformat_free_context);
  LIBRARY_FUNCTION(avformat_new_stream);
  LIBRARY_FUNCTION(avformat_open_input);
  LIBRARY_FUNCTION(avformat_write_header);
  LIBRARY_FUNCTION(avio_closep);
  LIBRARY_FUNCTION(avio_open);
  LIBRARY_FUNCTION(swr_alloc);
  LIBRARY_FUNCTION(swr_convert_frame);
  LIBRARY_FUNCTION(swr_free);

  struct {
    SharedLibrary library{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
    LIBRARY_FUNCTION(sws_frame_end);
    LIBRARY_FUNCTION(sws_frame_start);
    LIBRARY_FUNCTION(sws_freeContext);
    LIBRARY_FUNCTION(sws_getCachedContext);
    LIBRARY_FUNCTION(sws_receive_slice);
    LIBRARY_FUNCTION(sws_receive_slice_alignment);
    LIBRARY_FUNCTION(sws_scale);
    LIBRARY_FUNCTION(sws_send_slice);
  } scaling;
};

}  // namespace engine
