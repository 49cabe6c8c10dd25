// FfmpegVideo.cpp: the decoding thread of a clip, its queue of pictures, its sound, and the clip writer.
#include "backends/video/FfmpegVideo.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace desktop {

namespace {

// Bounds the memory of a clip whose viewer falls behind: at 1280 x 720 a picture is 1280 * 720 * 4
// = 3,686,400 bytes, so six waiting ones are about 22 MB. Drain holds one more while it waits for
// room.
constexpr std::size_t kPicturesAhead = 6;
// Samples a second for each channel, both for what DrainSound pushes and for what WriteFile
// encodes. Push is handed samples without a rate, so the stream behind it has to expect this one.
constexpr int kSoundRate = 44100;

// The libraries' own notes on what they do are not the game's to print; their errors are reported by the game.
void QuietLibraries() {
    // A function's static is initialised once even when several threads arrive together, so both
    // entry points can call this freely. The level it sets holds for the whole process.
    static const bool once = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)once;
}

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The library's free functions take the address of a pointer to null it. Here that is the
// deleter's own parameter, which is enough because unique_ptr has already let go of it.
struct FormatClose {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using Format = std::unique_ptr<AVFormatContext, FormatClose>;
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Resample = std::unique_ptr<SwrContext, ResampleFree>;

// Gives an opened decoder, or null with the reason in `error`. The reasons are worded without a
// subject, to follow the name of the clip.
Codec OpenDecoder(AVStream* stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = "has no decoder for its " + std::string(avcodec_get_name(stream->codecpar->codec_id));
        return nullptr;
    }
    Codec context(avcodec_alloc_context3(codec));
    // The stream's parameters have to be in the context before it is opened: size, sample format
    // and the codec's extra data are read from there.
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0 ||
        avcodec_open2(context.get(), codec, nullptr) < 0) {
        error = "cannot be decoded";
        return nullptr;
    }
    return context;
}

// A clip's decoding thread and what it hands to the main thread.
class FfmpegClip : public VideoClip {
public:
    // The sound is muted as asked before the thread starts, so no sample can be pushed while the
    // setting is still missing. The file is opened on the thread, which means a bad file shows up
    // later through Error and not here.
    FfmpegClip(std::string path, std::unique_ptr<SoundStream> sound, bool isMuted)
        : path(std::move(path)), sound(std::move(sound)) {
        if (this->sound) this->sound->SetMuted(isMuted);
        worker = std::thread([this] { Run(); });
    }
    ~FfmpegClip() override {
        {
            // The flag is set under the lock so that it cannot slip between Drain's check of it
            // and its going to sleep, which would lose the wake-up and leave the join waiting
            // forever.
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        roomAhead.notify_all();
        worker.join();
    }

    // Takes every picture due by `seconds` and keeps the last, so a slow caller skips pictures
    // instead of lagging. With pictures at 0, 0.033 and 0.067 waiting, a call at 0.05 drops the
    // first, shows the second and leaves the third. When nothing new is due the former picture is
    // returned, and null before the first one. Times must keep growing over loops, as the queue's
    // do.
    eng::TexturePtr FrameAt(double seconds) override {
        std::lock_guard<std::mutex> lock(mutex);
        bool taken = false;
        while (!ahead.empty() && ahead.front().seconds <= seconds) {
            shown = std::move(ahead.front().picture);
            ahead.pop_front();
            taken = true;
        }
        if (taken) roomAhead.notify_all();
        return shown;
    }
    std::string Error() const override {
        std::lock_guard<std::mutex> lock(mutex);
        return error;
    }
    // Takes no lock: the pointer is set before the thread starts and is not replaced afterwards.
    void SetMuted(bool muted) override {
        if (sound) sound->SetMuted(muted);
    }

private:
    struct Picture {
        // Counted from the clip's first start and going on through its repeats, not a position in
        // the file.
        double seconds;
        eng::TexturePtr picture;
    };

    // Run returns after each call of this, so the reason is final. Pictures already queued stay
    // there and FrameAt still hands them out.
    void Fail(const std::string& why) {
        std::lock_guard<std::mutex> lock(mutex);
        error = why;
    }
    bool Stopping() {
        std::lock_guard<std::mutex> lock(mutex);
        return stopping;
    }

    // The thread's whole life: open the file, then read packets and hand them to the decoder of
    // their stream until told to stop or a failure ends it. Waiting happens inside Drain and
    // DrainSound, so a full picture queue also pauses the reading of sound, and a full sound
    // stream that of pictures.
    void Run() {
        std::string why;
        if (!Open(why)) {
            Fail(why);
            return;
        }
        Packet packet(av_packet_alloc());
        Frame frame(av_frame_alloc());
        // Counts over all repeats, so the check at the end of the file finds a clip whose first
        // pass gave no picture that could be shown, and keeps it from looping over nothing.
        int pictures = 0;
        while (!Stopping()) {
            const int read = av_read_frame(format.get(), packet.get());
            if (read == AVERROR_EOF) {
                avcodec_send_packet(video.get(), nullptr);  // the pictures the decoder still holds
                Drain(video.get(), frame.get(), pictures);
                if (pictures == 0) {
                    Fail("has no pictures");
                    return;
                }
                // From the start again, the times going on from where the clip ended.
                loopOffset = lastSeconds + frameSeconds;
                // The backward flag lands on a key frame at or before the start; decoding from any
                // other picture would lack the ones it is built on.
                if (av_seek_frame(format.get(), videoIndex, startPts, AVSEEK_FLAG_BACKWARD) < 0) {
                    Fail("cannot be played from its start again");
                    return;
                }
                // The empty packet above put the decoder into its draining state, in which it
                // takes no more packets until it is flushed. The sound decoder is flushed too, so
                // that nothing from the end of the clip leaks into its start.
                avcodec_flush_buffers(video.get());
                if (audio) avcodec_flush_buffers(audio.get());
                continue;
            }
            if (read < 0) {
                Fail("cannot be read: " + AvError(read));
                return;
            }
            if (packet->stream_index == videoIndex) {
                // A packet the decoder refuses is passed over, so one damaged picture does not end
                // the clip.
                if (avcodec_send_packet(video.get(), packet.get()) >= 0) Drain(video.get(), frame.get(), pictures);
            } else if (audio && packet->stream_index == audioIndex) {
                if (avcodec_send_packet(audio.get(), packet.get()) >= 0) DrainSound(frame.get());
            }
            // Each read puts a new reference into the same packet; without this the former
            // packet's data would leak.
            av_packet_unref(packet.get());
        }
    }

    // Fills in all that the loop in Run relies on, and answers false with the reason in `why` when
    // there are no pictures to play. Trouble with the sound is not a failure.
    bool Open(std::string& why) {
        // Files only: a clip never reaches the network or another protocol on its own.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        AVFormatContext* opened = nullptr;
        const int code = avformat_open_input(&opened, path.c_str(), nullptr, &options);
        // The call leaves the options it did not use in the dictionary, so it is freed on success
        // and on failure alike. The context needs no such care: a failed open frees it, which is
        // why `format` takes it over only below.
        av_dict_free(&options);
        if (code < 0) {
            why = "is not a video (" + AvError(code) + ")";
            return false;
        }
        format.reset(opened);
        if (avformat_find_stream_info(format.get(), nullptr) < 0) {
            why = "is not a video (no streams found)";
            return false;
        }
        videoIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoIndex < 0) {
            why = "is not a video (no pictures in it)";
            return false;
        }
        AVStream* stream = format->streams[videoIndex];
        // Checked before a decoder is opened, so that a header claiming an enormous size is turned
        // away before memory is set aside for its pictures.
        if (stream->codecpar->width <= 0 || stream->codecpar->height <= 0 ||
            stream->codecpar->width > FfmpegVideoDecoder::kMaxVideoSide ||
            stream->codecpar->height > FfmpegVideoDecoder::kMaxVideoSide) {
            why = "is not a video of a size that can be played";
            return false;
        }
        video = OpenDecoder(stream, why);
        if (!video) return false;
        timeBase = av_q2d(stream->time_base);
        // Some files do not start at zero. Drain subtracts this, so the first picture falls at 0
        // whatever the file's own numbering.
        startPts = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        const AVRational rate = av_guess_frame_rate(format.get(), stream, nullptr);
        // One picture's length is the inverse of the rate, 25/1 giving 0.04 s. It is used for the
        // gap between the last picture and the first of the next repeat; an unknown rate counts as
        // 30 a second.
        frameSeconds = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
        // At most 1, so a small clip is not enlarged; a larger one shrinks until its longer side
        // fits, both sides by the same factor.
        const double scale = std::min(1.0, double(FfmpegVideoDecoder::kMaxPictureSide) /
                                               std::max(stream->codecpar->width, stream->codecpar->height));
        // Clearing the lowest bit makes the side even, 405 becoming 404. A very narrow clip could
        // round to 0 that way, so 2 is the least.
        width = std::max(2, int(std::lround(stream->codecpar->width * scale)) & ~1);
        height = std::max(2, int(std::lround(stream->codecpar->height * scale)) & ~1);
        if (sound) OpenSound();
        return true;
    }

    // Without a sound of its own (or one that cannot be decoded) the clip plays silent.
    void OpenSound() {
        audioIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (audioIndex < 0) return;
        std::string ignored;
        audio = OpenDecoder(format->streams[audioIndex], ignored);
        if (!audio) return;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* made = nullptr;
        // Whatever the file holds is turned into interleaved 16-bit stereo at kSoundRate, the
        // layout DrainSound counts on when it takes two values for each sample.
        if (swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, kSoundRate, &audio->ch_layout, audio->sample_fmt,
                                audio->sample_rate, 0, nullptr) < 0 ||
            swr_init(made) < 0) {
            swr_free(&made);
            // Run looks at `audio` to decide whether sound packets are decoded, so clearing it
            // keeps DrainSound from running without a resampler.
            audio.reset();
            return;
        }
        resample.reset(made);
    }

    // Takes every picture the decoder has ready, as one packet may give none or several, and
    // queues each with its time. It ends when the decoder wants more input, has reached its end or
    // fails, or when the clip is stopped.
    void Drain(AVCodecContext* codec, AVFrame* frame, int& pictures) {
        while (avcodec_receive_frame(codec, frame) >= 0) {
            const std::int64_t pts =
                frame->best_effort_timestamp == AV_NOPTS_VALUE ? startPts : frame->best_effort_timestamp;
            // `loopOffset` already includes the earlier repeats: 90 pictures at 30 a second end at
            // 89/30 s, so the second pass starts at 89/30 + 1/30 = 3 s and the third at 6 s. A
            // picture stamped before the start counts as being at it.
            const double seconds = loopOffset + std::max(0.0, (pts - startPts) * timeBase);
            eng::TexturePtr picture = Convert(frame);
            av_frame_unref(frame);
            if (!picture) continue;
            ++pictures;
            lastSeconds = seconds;
            std::unique_lock<std::mutex> lock(mutex);
            // Conversion is done before the lock is taken, so the main thread does not wait for it
            // in FrameAt. Here the wait lets the lock go until FrameAt takes a picture or the
            // destructor sets `stopping`.
            roomAhead.wait(lock, [this] { return stopping || ahead.size() < kPicturesAhead; });
            if (stopping) return;
            ahead.push_back({seconds, std::move(picture)});
        }
    }

    eng::TexturePtr Convert(const AVFrame* frame) {
        // The call takes the old scaler over: it returns the same one when sizes and format are
        // unchanged, else frees it and makes another. Hence release() first; a plain reset would
        // free the very scaler it was given back. Pictures may change size within a file, while
        // the output keeps the size set in Open.
        scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), width, height, AV_PIX_FMT_RGBA,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) return nullptr;
        // A new buffer for each picture, since earlier ones may still be queued or shown on the
        // main thread.
        auto pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * height * 4);
        std::uint8_t* planes[4] = {pixels->data(), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        if (sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides) != height)
            return nullptr;
        auto texture = std::make_shared<eng::Texture>();
        texture->name = "video";
        texture->width = width;
        texture->height = height;
        texture->pixels = std::move(pixels);
        return texture;
    }

    void DrainSound(AVFrame* frame) {
        while (avcodec_receive_frame(audio.get(), frame) >= 0) {
            // An upper bound that counts samples the resampler still holds from before; the true
            // number is what swr_convert returns. Both are per channel, hence the doubling of the
            // buffer.
            const int room = swr_get_out_samples(resample.get(), frame->nb_samples);
            std::vector<std::int16_t> samples(std::size_t(std::max(room, 0)) * 2);
            std::uint8_t* out = reinterpret_cast<std::uint8_t*>(samples.data());
            const int made = swr_convert(resample.get(), &out, room,
                                         const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
            // A stream that is full waits for the mixer; a stopped clip gives its sound up.
            for (std::size_t at = 0; made > 0 && !Stopping();) {
                // The block is offered again every 10 ms until it is taken. The stop flag is asked
                // each round, and no lock is held while sleeping, so the destructor is not kept
                // waiting by a full stream.
                if (sound->Push(samples.data() + at * 2, std::size_t(made) - at)) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }

    const std::string path;
    std::unique_ptr<SoundStream> sound;
    // The decoding thread's own.
    Format format;
    Codec video, audio;
    std::unique_ptr<SwsContext, ScaleFree> scaler;
    Resample resample;
    int videoIndex = -1, audioIndex = -1;
    double timeBase = 0, frameSeconds = 1.0 / 30, loopOffset = 0, lastSeconds = 0;
    std::int64_t startPts = 0;
    int width = 0, height = 0;
    // Shared with the main thread.
    mutable std::mutex mutex;
    std::condition_variable roomAhead;
    std::deque<Picture> ahead;
    eng::TexturePtr shown;
    std::string error;
    bool stopping = false;
    std::thread worker;  // last: it starts once the rest is made
};

}  // namespace

// A clip is returned even for a file that cannot be played; the caller learns of it from Error
// once the thread has tried. Without a sound factory the clip is silent and its sound is not
// decoded.
std::unique_ptr<VideoClip> FfmpegVideoDecoder::Open(const std::string& path, bool isMuted) {
    QuietLibraries();
    return std::make_unique<FfmpegClip>(path, openSound ? openSound() : nullptr, isMuted);
}

namespace {

// The writer's state, freed whatever step it stops at.
struct Writer {
    AVFormatContext* format = nullptr;
    Codec video, audio;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    ~Writer() {
        // The output file was opened separately from the context, so freeing the context would not
        // close it. Closing comes first because the handle is reached through the context.
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }

    // Hands one frame to the encoder and writes whatever packets are ready, which may be none, as
    // an encoder can hold frames back. A null frame tells it that no more will come and brings out
    // the rest.
    bool Send(AVCodecContext* codec, AVStream* stream, const AVFrame* frame, std::string& error) {
        if (avcodec_send_frame(codec, frame) < 0) {
            error = "the encoder refused a frame";
            return false;
        }
        Packet packet(av_packet_alloc());
        while (avcodec_receive_packet(codec, packet.get()) >= 0) {
            // A picture lasts a frame: without it the file's last picture would last nothing, and be dropped.
            if (codec->codec_type == AVMEDIA_TYPE_VIDEO && packet->duration == 0) packet->duration = 1;
            // The encoder counts in its own time base, but the muxer may have chosen another for
            // the stream when the header was written. With 1/30 and 1/15360, a time of 1 becomes
            // 512.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This takes over the packet's reference and leaves it blank, so the loop can use the
            // same packet again.
            if (av_interleaved_write_frame(format, packet.get()) < 0) {
                error = "a frame cannot be written";
                return false;
            }
        }
        return true;
    }
};

// `configure` runs between allocation and opening because the encoder reads its settings when
// opened; later changes would come too late.
Codec OpenEncoder(AVCodecID id, const std::function<void(AVCodecContext&)>& configure, bool globalHeader,
                  std::string& error) {
    const AVCodec* codec = avcodec_find_encoder(id);
    Codec context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context) {
        error = std::string("there is no ") + avcodec_get_name(id) + " encoder";
        return nullptr;
    }
    configure(*context);
    if (globalHeader) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(context.get(), codec, nullptr) < 0) {
        error = std::string("the ") + avcodec_get_name(id) + " encoder cannot be opened";
        return nullptr;
    }
    return context;
}

// Width and height must be even, which WriteClip checks, as the chroma planes hold one value for
// each 2 x 2 block. Alpha is ignored.
void FillPicture(AVFrame* frame, const std::vector<unsigned char>& rgba, int width, int height) {
    // BT.601 from RGB, the chroma of each 2 × 2 block from its top-left pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &rgba[(std::size_t(y) * width + x) * 4];
            // The luma weights add up to 220, so white gives 16 + 220 * 255 / 256 = 235 and black
            // 16, the limited range of video. Rows are found by `linesize`, which may be wider
            // than the picture.
            frame->data[0][y * frame->linesize[0] + x] =
                static_cast<std::uint8_t>(std::clamp(16 + (66 * p[0] + 129 * p[1] + 25 * p[2]) / 256, 0, 255));
            if (x % 2 || y % 2) continue;
            // The weights in each chroma sum cancel out, so any grey gives exactly 128; pure red
            // gives 128 + 111 = 239 in the second plane.
            frame->data[1][(y / 2) * frame->linesize[1] + x / 2] =
                static_cast<std::uint8_t>(std::clamp(128 + (-38 * p[0] - 74 * p[1] + 112 * p[2]) / 256, 0, 255));
            frame->data[2][(y / 2) * frame->linesize[2] + x / 2] =
                static_cast<std::uint8_t>(std::clamp(128 + (112 * p[0] - 94 * p[1] - 18 * p[2]) / 256, 0, 255));
        }
}

// Makes the encoders and streams, writes the header, then pictures and sound in step, and last the
// trailer. That order is the muxer's: streams must be known before the header, and packets lie
// between header and trailer. An early return leaves the clean-up to Writer and an incomplete file
// to WriteClip.
bool WriteFile(const std::string& path, int width, int height, int fps, int frames, double toneHz,
               const ClipPainter& paint, std::string& error) {
    Writer writer;
    if (avformat_alloc_output_context2(&writer.format, nullptr, "mp4", path.c_str()) < 0 || !writer.format) {
        error = "no MPEG-4 file can be made";
        return false;
    }
    // Such a format keeps the codec's headers once in the file's own header, so the encoders must
    // be told before they open not to put them in the packets.
    const bool globalHeader = (writer.format->oformat->flags & AVFMT_GLOBALHEADER) != 0;
    writer.video = OpenEncoder(
        AV_CODEC_ID_MPEG4,
        [&](AVCodecContext& c) {
            c.width = width;
            c.height = height;
            // One tick is one picture, which lets the loop use the picture's index as its time.
            c.time_base = {1, fps};
            c.framerate = {fps, 1};
            c.pix_fmt = AV_PIX_FMT_YUV420P;
            c.gop_size = fps;
            c.bit_rate = 600000;
        },
        globalHeader, error);
    if (!writer.video) return false;
    writer.videoStream = avformat_new_stream(writer.format, nullptr);
    if (!writer.videoStream || avcodec_parameters_from_context(writer.videoStream->codecpar, writer.video.get()) < 0) {
        error = "the clip's picture stream cannot be made";
        return false;
    }
    // Only a wish: writing the header may replace it, so Send reads the stream's value afresh for
    // each packet.
    writer.videoStream->time_base = writer.video->time_base;
    if (toneHz > 0) {
        writer.audio = OpenEncoder(
            AV_CODEC_ID_MP2,
            [&](AVCodecContext& c) {
                c.sample_fmt = AV_SAMPLE_FMT_S16;
                c.sample_rate = kSoundRate;
                c.bit_rate = 128000;
                c.time_base = {1, kSoundRate};
                av_channel_layout_default(&c.ch_layout, 2);
            },
            globalHeader, error);
        if (!writer.audio) return false;
        writer.audioStream = avformat_new_stream(writer.format, nullptr);
        if (!writer.audioStream ||
            avcodec_parameters_from_context(writer.audioStream->codecpar, writer.audio.get()) < 0) {
            error = "the clip's sound stream cannot be made";
            return false;
        }
        writer.audioStream->time_base = writer.audio->time_base;
    }
    if (avio_open(&writer.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(writer.format, nullptr) < 0) {
        error = "cannot write " + path;
        return false;
    }
    Frame picture(av_frame_alloc());
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width;
    picture->height = height;
    if (av_frame_get_buffer(picture.get(), 0) < 0) {
        error = "no memory for a picture";
        return false;
    }
    // One buffer serves all pictures, so from the second on `paint` finds the former picture in it
    // and must cover whatever should change.
    std::vector<unsigned char> rgba(std::size_t(width) * height * 4);
    Frame tone;
    std::int64_t samplesWritten = 0;
    // The sound for the clip's full length: 45 pictures at 30 a second make 45 * 44100 / 30 =
    // 66150 samples.
    const std::int64_t samplesWanted = std::int64_t(frames) * kSoundRate / fps;
    if (writer.audio) {
        tone.reset(av_frame_alloc());
        tone->format = AV_SAMPLE_FMT_S16;
        tone->sample_rate = kSoundRate;
        // An encoder with a fixed block size takes only blocks of that size; 1024 serves one that
        // leaves it open.
        tone->nb_samples = writer.audio->frame_size > 0 ? writer.audio->frame_size : 1024;
        av_channel_layout_copy(&tone->ch_layout, &writer.audio->ch_layout);
        if (av_frame_get_buffer(tone.get(), 0) < 0) {
            error = "no memory for the sound";
            return false;
        }
    }
    for (int i = 0; i < frames; ++i) {
        paint(i, frames, width, height, rgba.data());
        // The encoder may still hold a reference to the last picture's buffer. This gives the
        // frame a buffer of its own then, so that painting does not alter a picture not yet
        // encoded.
        if (av_frame_make_writable(picture.get()) < 0) {
            error = "no memory for a picture";
            return false;
        }
        FillPicture(picture.get(), rgba, width, height);
        picture->pts = i;
        if (!writer.Send(writer.video.get(), writer.videoStream, picture.get(), error)) return false;
        // The sound keeps up with the pictures, a block at a time.
        while (tone && samplesWritten < std::int64_t(i + 1) * kSoundRate / fps && samplesWritten < samplesWanted) {
            if (av_frame_make_writable(tone.get()) < 0) return false;
            for (int s = 0; s < tone->nb_samples; ++s) {
                // The phase follows from the count of all samples so far, not from the place in
                // the block, so the wave runs on without a click where blocks meet.
                const float value =
                    0.2f * float(std::sin(2 * std::numbers::pi * toneHz * double(samplesWritten + s) / kSoundRate));
                auto* interleaved = reinterpret_cast<std::int16_t*>(tone->data[0]);
                interleaved[2 * s] = interleaved[2 * s + 1] = static_cast<std::int16_t>(value * 32767);
            }
            tone->pts = samplesWritten;
            samplesWritten += tone->nb_samples;
            if (!writer.Send(writer.audio.get(), writer.audioStream, tone.get(), error)) return false;
        }
    }
    // Both encoders are emptied before the trailer, which closes the index of the file; packets
    // held back until then would be missing from it.
    if (!writer.Send(writer.video.get(), writer.videoStream, nullptr, error)) return false;
    if (writer.audio && !writer.Send(writer.audio.get(), writer.audioStream, nullptr, error)) return false;
    if (av_write_trailer(writer.format) < 0) {
        error = "cannot finish " + path;
        return false;
    }
    return true;
}

}  // namespace

// Writes beside the target and renames at the end, so `path` holds either its former content or a
// whole clip. A `toneHz` of 0 or less makes a clip without sound.
bool WriteClip(const std::string& path, int width, int height, int framesPerSecond, int frames, double toneHz,
               const ClipPainter& paint, std::string& error) {
    if (width < 16 || height < 16 || width % 2 || height % 2 || framesPerSecond < 1 || frames < 1) {
        error = "a clip is at least 16 x 16 even pixels and one frame";
        return false;
    }
    QuietLibraries();
    const std::string part = path + ".part.mp4";
    std::error_code code;
    // The Writer is gone when this returns, so the file is already closed when it is renamed or
    // removed.
    bool isWritten = WriteFile(part, width, height, framesPerSecond, frames, toneHz, paint, error);
    if (isWritten) {
        std::filesystem::rename(part, path, code);
        if (code) error = "cannot write " + path + ": " + code.message();
        isWritten = !code;
    }
    // Nothing may have been created yet; removing a missing file is no error, and the code is not
    // looked at because `error` already has its reason.
    if (!isWritten) std::filesystem::remove(part, code);
    return isWritten;
}

}  // namespace desktop
