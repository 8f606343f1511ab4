// Encodes pictures and sound into an MP4 file. Everything throws std::runtime_error.
#pragma once

#include <filesystem>

#include "cook/pictures/raster.h"
#include "cook/sound/recording.h"
#include "engine/film/ffmpeg.h"

namespace cook {

class FilmWriter {
 public:
  FilmWriter(const std::filesystem::path& file, engine::IVec2 size, int pictures_per_second);

  // Opaque, and of the film's size.
  void AddPicture(const Raster& picture);
  // Adds the sound, as far as there are pictures for it, and ends the file.
  void Finish(const Recording& sound);

 private:
  struct Track {
    engine::Ffmpeg::Held<AVCodecContext> codec;
    AVStream* stream = nullptr;
    int64_t time = 0;  // in pictures or samples
  };
  struct Close {
    void operator()(AVFormatContext* output) const;
  };

  void Open(Track& track, AVCodecID codec, int rate, const std::function<void(AVCodecContext&)>& set_up);
  engine::Ffmpeg::Held<AVFrame> NewFrame(const Track& track) const;
  // No frame drains the encoder.
  void Encode(Track& track, const AVFrame* frame);

  const engine::Ffmpeg& _av = engine::Ffmpeg::Get();
  std::unique_ptr<AVFormatContext, Close> _output;
  engine::Ffmpeg::Held<SwsContext> _scaler;
  Track _pictures, _sound;
};

}  // namespace cook
