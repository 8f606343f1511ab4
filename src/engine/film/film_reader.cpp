#include "engine/film/film_reader.h"

#include <sndfile.h>

#include "engine/audio/sound.h"
#include "engine/film/ffmpeg.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kLongestSide = 4096;
constexpr int kSoundRate = 44100, kSoundChannels = 2;
constexpr int64_t kMostSoundFrames = int64_t(kSoundRate) * 20 * 60;
constexpr double kLastPictureSeconds = 0.04;
// Pictures are decoded beside the game's frames, each on a thread of its own, so that a frame that shows a new one
// mostly only converts it: the decoder reads a picture ahead for each thread, and gives them back in their order.
constexpr int kDecodingThreads = 2;

struct CloseInput {
  void operator()(AVFormatContext* input) const { Ffmpeg::Get().avformat_close_input(&input); }
};

}  // namespace

// The frames of one stream, one after another.
class FilmReader::Track {
 public:
  Track(const std::filesystem::path& file, AVMediaType type) {
    AVDictionary* options = nullptr;
    _av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    _av.av_dict_set(&options, "format_whitelist", "mov,matroska,avi,ogg", 0);
    AVFormatContext* input = nullptr;
    const int opened = _av.avformat_open_input(&input, ("file:" + file.string()).c_str(), nullptr, &options);
    _av.av_dict_free(&options);
    _input.reset(input);
    Ffmpeg::Check(opened, "open " + file.filename().string());
    Ffmpeg::Check(_av.avformat_find_stream_info(input, nullptr), "read the film");

    const AVCodec* decoder = nullptr;
    _index = _av.av_find_best_stream(input, type, -1, -1, &decoder, 0);
    if (_index < 0) return;
    _codec.reset(_av.avcodec_alloc_context3(decoder));
    _codec->max_pixels = kLongestSide * kLongestSide;
    if (type == AVMEDIA_TYPE_VIDEO) {
      _codec->thread_count = kDecodingThreads;
      _codec->thread_type = FF_THREAD_FRAME;
    }
    Ffmpeg::Check(_av.avcodec_parameters_to_context(_codec.get(), input->streams[_index]->codecpar), "read the film");
    Ffmpeg::Check(_av.avcodec_open2(_codec.get(), decoder, nullptr), "decode the film");
  }

  // False at the end, and when there is no such stream.
  bool Next() {
    while (_codec) {
      const int result = _av.avcodec_receive_frame(_codec.get(), _frame.get());
      if (result == AVERROR_EOF) break;
      if (result != AVERROR(EAGAIN)) {
        Ffmpeg::Check(result, "decode the film");
        NoteTime();
        return true;
      }
      Feed();
    }
    return false;
  }

  AVFrame& Frame() const { return *_frame; }
  double Time() const { return _time; }  // of the last frame that there was

  void DrawOn(Texture& texture) {
    _scaler.reset(_av.scaling.sws_getCachedContext(_scaler.release(), _frame->width, _frame->height,
                                                   AVPixelFormat(_frame->format), texture.Width(), texture.Height(),
                                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) throw std::runtime_error("cannot convert the film's pictures");
    // The scaler writes whole blocks, so its rows are longer than the texture's, which also lie bottom up.
    constexpr int kBlock = 64;
    const int width = texture.Width(), height = texture.Height(), pitch = (width / kBlock + 1) * kBlock;
    _rows.resize(size_t(pitch) * height);
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(_rows.data())};
    const int strides[4] = {pitch * int(sizeof(Pixel))};
    _av.scaling.sws_scale(_scaler.get(), _frame->data, _frame->linesize, 0, _frame->height, planes, strides);
    const std::span<Pixel> pixels = texture.EditPixels();
    for (int y = 0; y < height; ++y)
      std::copy_n(&_rows[size_t(y) * pitch], width, &pixels[size_t(height - 1 - y) * width]);
  }

 private:
  void Feed() {
    const bool is_over = _av.av_read_frame(_input.get(), _packet.get()) < 0;
    const bool is_ours = is_over || _packet->stream_index == _index;
    const int result = is_ours ? _av.avcodec_send_packet(_codec.get(), is_over ? nullptr : _packet.get()) : 0;
    _av.av_packet_unref(_packet.get());
    Ffmpeg::Check(result, "decode the film");
  }

  void NoteTime() {
    if (_frame->best_effort_timestamp == AV_NOPTS_VALUE) {
      _time += kLastPictureSeconds;
      return;
    }
    const double stamp = double(_frame->best_effort_timestamp) * av_q2d(_input->streams[_index]->time_base);
    if (!_start) _start = stamp;
    _time = stamp - *_start;
  }

  const Ffmpeg& _av = Ffmpeg::Get();
  std::unique_ptr<AVFormatContext, CloseInput> _input;
  Ffmpeg::Held<AVCodecContext> _codec;
  Ffmpeg::Held<AVPacket> _packet{_av.av_packet_alloc()};
  Ffmpeg::Held<AVFrame> _frame{_av.av_frame_alloc()};
  Ffmpeg::Held<SwsContext> _scaler;
  std::vector<Pixel> _rows;
  int _index = -1;
  std::optional<double> _start;
  double _time = 0;
};

FilmReader::FilmReader(const std::filesystem::path& file)
    : _pictures(std::make_unique<Track>(file, AVMEDIA_TYPE_VIDEO)) {
  _has_next = _pictures->Next();
  if (!_has_next) throw std::runtime_error("the film has no pictures");
  _texture = Texture::Make(glm::min(IVec2(_pictures->Frame().width, _pictures->Frame().height), kLongestSide));
  AdvanceTo(0);
}

FilmReader::~FilmReader() = default;

bool FilmReader::AdvanceTo(double time) {
  for (; _has_next && _pictures->Time() <= time; _has_next = _pictures->Next()) _pictures->DrawOn(*_texture);
  return _has_next || time < _pictures->Time() + kLastPictureSeconds;
}

Asset<Sound> FilmReader::ExtractSound(const std::filesystem::path& film, const std::filesystem::path& into) {
  const Ffmpeg& av = Ffmpeg::Get();
  SF_INFO info{.samplerate = kSoundRate, .channels = kSoundChannels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(into.c_str(), SFM_WRITE, &info), sf_close);
  if (!file) throw std::runtime_error("cannot write " + into.string());

  const Ffmpeg::Held<SwrContext> resampler(av.swr_alloc());
  int64_t frames = 0;
  for (Track track(film, AVMEDIA_TYPE_AUDIO); frames < kMostSoundFrames && track.Next();) {
    const Ffmpeg::Held<AVFrame> plain(av.av_frame_alloc());
    plain->format = AV_SAMPLE_FMT_S16;
    plain->sample_rate = kSoundRate;
    av.av_channel_layout_default(&plain->ch_layout, kSoundChannels);
    Ffmpeg::Check(av.swr_convert_frame(resampler.get(), plain.get(), &track.Frame()), "convert the film's sound");
    frames += sf_writef_short(file.get(), reinterpret_cast<const short*>(plain->data[0]), plain->nb_samples);
  }
  return frames > 0 ? std::make_shared<Sound>("Film", float(frames) / kSoundRate, into) : nullptr;
}

}  // namespace engine
