/*
 * Feeds raw pictures and sound to two FFmpeg encoders and interleaves their packets in one MP4
 * container. The constructor opens both encoders before it writes the header, which needs their
 * parameters. AddPicture then encodes each picture as it comes. Finish, called once and last, adds
 * the sound, drains both encoders and writes the trailer, after which the output is gone.
 */
#include "cook/films/film_writer.h"

namespace cook {
namespace {

using engine::Ffmpeg;

constexpr int kQuality = 3 * FF_QP2LAMBDA;  // lower is better
constexpr int kSoundBitsPerSecond = 80'000;

}  // namespace

// avio_closep accepts a null pb, so this also serves a film whose file was not opened yet. It has
// to come first: freeing the context does not close the file and loses the pointer to it.
void FilmWriter::Close::operator()(AVFormatContext* output) const {
  Ffmpeg::Get().avio_closep(&output->pb);
  Ffmpeg::Get().avformat_free_context(output);
}

FilmWriter::FilmWriter(const std::filesystem::path& file, engine::IVec2 size, int pictures_per_second) {
  AVFormatContext* output = nullptr;
  Ffmpeg::Check(_av.avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr), "begin the film");
  _output.reset(output);
  Open(_pictures, AV_CODEC_ID_MPEG4, pictures_per_second, [&](AVCodecContext& codec) {
    codec.width = size.x;
    codec.height = size.y;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.gop_size = 2 * pictures_per_second;
    // With this flag the encoder keeps to a constant quality instead of a bit rate. NewFrame
    // copies the same value into each frame.
    codec.flags |= AV_CODEC_FLAG_QSCALE;
    codec.global_quality = kQuality;
  });
  Open(_sound, AV_CODEC_ID_AAC, kSampleRate, [&](AVCodecContext& codec) {
    codec.sample_rate = kSampleRate;
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.bit_rate = kSoundBitsPerSecond;
    _av.av_channel_layout_default(&codec.ch_layout, 1);
  });
  _scaler.reset(_av.scaling.sws_getCachedContext(nullptr, size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y,
                                                 AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
  Ffmpeg::Check(_av.avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE), "write the film");
  Ffmpeg::Check(_av.avformat_write_header(output, nullptr), "write the film");
}

void FilmWriter::Open(Track& track, AVCodecID codec, int rate, const std::function<void(AVCodecContext&)>& set_up) {
  const AVCodec* encoder = _av.avcodec_find_encoder(codec);
  track.codec.reset(_av.avcodec_alloc_context3(encoder));
  track.codec->time_base = {1, rate};
  // MP4 keeps a codec's setup data in the file's header, not in the packets. The flag must be set
  // before avcodec_open2, which makes that data for avcodec_parameters_from_context to copy.
  track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
  set_up(*track.codec);
  Ffmpeg::Check(_av.avcodec_open2(track.codec.get(), encoder, nullptr), "open an encoder");
  track.stream = _av.avformat_new_stream(_output.get(), nullptr);
  Ffmpeg::Check(_av.avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()), "open an encoder");
}

Ffmpeg::Held<AVFrame> FilmWriter::NewFrame(const Track& track) const {
  Ffmpeg::Held<AVFrame> frame(_av.av_frame_alloc());
  const AVCodecContext& codec = *track.codec;
  // One function serves both tracks, because av_frame_get_buffer allocates a picture where width
  // and height are set, and otherwise nb_samples of sound.
  frame->format = &track == &_pictures ? int(codec.pix_fmt) : int(codec.sample_fmt);
  frame->width = codec.width;
  frame->height = codec.height;
  frame->nb_samples = codec.frame_size;
  frame->ch_layout = codec.ch_layout;
  frame->quality = codec.global_quality;
  frame->pts = track.time;
  Ffmpeg::Check(_av.av_frame_get_buffer(frame.get(), 0), "make a frame");
  return frame;
}

void FilmWriter::AddPicture(const Raster& picture) {
  const auto frame = NewFrame(_pictures);
  if (picture.size != engine::IVec2(frame->width, frame->height)) throw std::runtime_error("a picture is not filled");
  const uint8_t* const planes[4] = {reinterpret_cast<const uint8_t*>(picture.texels.data())};
  const int strides[4] = {picture.size.x * int(sizeof(engine::Pixel))};
  // Both sides have the same size, so this only converts RGBA to YUV and drops the alpha.
  _av.scaling.sws_scale(_scaler.get(), planes, strides, 0, picture.size.y, frame->data, frame->linesize);
  Encode(_pictures, frame.get());
  ++_pictures.time;
}

void FilmWriter::Finish(const Recording& sound) {
  // 45 pictures at 30 per second give 1.5 * kSampleRate samples. Multiplying first keeps the half
  // second that 45 / 30 would lose.
  const int64_t length = _pictures.time * kSampleRate / _pictures.codec->time_base.den;
  const int block = _sound.codec->frame_size;
  std::vector<float> samples = sound.Mono();
  // A longer recording is cut, a shorter one padded with silence. The extra block lets the last
  // copy run past the end: with a length of 2500 and blocks of 1024, it reads 2048 to 3071, within
  // 3524 samples.
  samples.resize(length + block);
  for (; _sound.time < length; _sound.time += block) {
    const auto frame = NewFrame(_sound);
    std::copy_n(&samples[_sound.time], block, reinterpret_cast<float*>(frame->data[0]));
    Encode(_sound, frame.get());
  }
  Encode(_pictures, nullptr);
  Encode(_sound, nullptr);
  Ffmpeg::Check(_av.av_write_trailer(_output.get()), "write the film");
  _output.reset();
}

void FilmWriter::Encode(Track& track, const AVFrame* frame) {
  Ffmpeg::Check(_av.avcodec_send_frame(track.codec.get(), frame), "encode the film");
  const Ffmpeg::Held<AVPacket> packet(_av.av_packet_alloc());
  while (_av.avcodec_receive_packet(track.codec.get(), packet.get()) >= 0) {
    // This comes before the rescaling, since the 1 counts in the codec's time base: for pictures,
    // one picture.
    if (packet->duration == 0) packet->duration = 1;
    _av.av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
    packet->stream_index = track.stream->index;
    // The muxer orders packets by time, which matters because Finish sends the sound after the
    // pictures. It also takes over the packet's data and leaves the packet blank for the next
    // round.
    Ffmpeg::Check(_av.av_interleaved_write_frame(_output.get(), packet.get()), "write the film");
  }
}

}  // namespace cook
