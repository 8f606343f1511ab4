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
// The converter writes whole blocks of texels, so its rows are given room for one block more.
constexpr int kConverterBlock = 64;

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

  // The picture that is to be shown, kept while the decoder goes on.
  void Keep() {
    _av.av_frame_unref(_shown.get());
    Ffmpeg::Check(_av.av_frame_ref(_shown.get(), _frame.get()), "keep the film's picture");
  }

  // Converts the picture kept into the texture a band of rows at a time, through memory that stays in the processor's
  // cache on its way: the converter writes whole blocks, past the end of a row, so it cannot write the texture's rows
  // itself, which also lie bottom up.
  void DrawOn(Texture& texture) {
    _converter.reset(_av.scaling.sws_getCachedContext(_converter.release(), _shown->width, _shown->height,
                                                      AVPixelFormat(_shown->format), texture.Width(), texture.Height(),
                                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_converter) throw std::runtime_error("cannot convert the film's pictures");
    const int align = std::max(1, int(_av.scaling.sws_receive_slice_alignment(_converter.get())));
    const int width = texture.Width(), height = texture.Height(),
              pitch = (width / kConverterBlock + 1) * kConverterBlock;
    const int rows = (kPackedRows + align - 1) / align * align;
    _band.resize(size_t(pitch) * rows);
    const ptrdiff_t row_bytes = ptrdiff_t(pitch) * ptrdiff_t(sizeof(Pixel));
    if (!_out || _out->width != width || _out->height != height || _out->buf[0]->size != _band.size() * sizeof(Pixel) ||
        _out->buf[0]->data != reinterpret_cast<uint8_t*>(_band.data())) {
      _out.reset(_av.av_frame_alloc());
      _out->width = width;
      _out->height = height;
      _out->format = AV_PIX_FMT_RGBA;
      _out->linesize[0] = int(row_bytes);
      _out->buf[0] = _av.av_buffer_create(
          reinterpret_cast<uint8_t*>(_band.data()), _band.size() * sizeof(Pixel), [](void*, uint8_t*) {}, nullptr, 0);
      if (!_out->buf[0]) throw std::bad_alloc();
    }
    const std::span<Pixel> pixels = texture.EditPixels();
    for (int top = 0; top < height; top += rows) {
      const int count = std::min(rows, height - top);
      // The converter writes the picture's row `top` where its row 0 would lie plus `top` rows: here, at the band's
      // start. The place of row 0 is only counted, never written.
      _out->data[0] =
          reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(_band.data()) - uintptr_t(row_bytes * top));
      Ffmpeg::Check(_av.scaling.sws_frame_start(_converter.get(), _out.get(), _shown.get()), "convert the film");
      const int sent = _av.scaling.sws_send_slice(_converter.get(), 0, unsigned(_shown->height));
      const int received =
          sent < 0 ? sent : _av.scaling.sws_receive_slice(_converter.get(), unsigned(top), unsigned(count));
      _av.scaling.sws_frame_end(_converter.get());
      Ffmpeg::Check(received, "convert the film");
      for (int y = 0; y < count; ++y) {
        std::copy_n(&_band[size_t(y) * pitch], width, &pixels[size_t(height - 1 - top - y) * width]);
      }
    }
    _rows_converted += height;
  }

  int64_t RowsConverted() const { return _rows_converted; }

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
  Ffmpeg::Held<AVFrame> _frame{_av.av_frame_alloc()}, _shown{_av.av_frame_alloc()};
  Ffmpeg::Held<SwsContext> _converter;
  std::vector<Pixel> _band;
  Ffmpeg::Held<AVFrame> _out;  // the band, as the converter writes it
  int64_t _rows_converted = 0;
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

int64_t FilmReader::RowsConverted() const { return _pictures->RowsConverted(); }

// Of the pictures that the film passes, only the last is converted.
bool FilmReader::AdvanceTo(double time) {
  bool passed = false;
  for (; _has_next && _pictures->Time() <= time; _has_next = _pictures->Next(), passed = true) _pictures->Keep();
  if (passed) _pictures->DrawOn(*_texture);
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
