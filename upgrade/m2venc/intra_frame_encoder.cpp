/*
 * Codes one planar 4:2:0 picture as an MPEG-2 intra frame with libavcodec, looking for the finest
 * quantiser whose stream fits one frame's share of the bit rate. EncodeIntraFrame searches the
 * quantiser scale codes. Each try runs EncodeWithQuantiser, which opens a new context through
 * OpenContext, copies the planes into a frame, drains the encoder and appends the sequence end
 * code. A failed try ends the search with no result.
 */
#include "upgrade/m2venc/intra_frame_encoder.h"

#include <cstring>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libavutil/rational.h>
}

namespace m2venc {
namespace {

// Quantiser scale codes tried. With the non-linear scale libavcodec accepts codes up to 28.
constexpr int kFinestQuantiser = 1;
constexpr int kCoarsestLinear = 31;
constexpr int kCoarsestNonLinear = 28;

constexpr uint8_t kSequenceEndCode[] = {0x00, 0x00, 0x01, 0xB7};

// libavcodec's free function takes the address of a pointer and nulls it; here that is the
// deleter's own copy.
struct ContextFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// The code indexes the table directly and must be 1 to 8, the range ParseEncoderSettings accepts.
AVRational FrameRate(int code) {
  static constexpr AVRational kRates[] = {{0, 1},  {24000, 1001}, {24, 1}, {25, 1},
                                          {30000, 1001}, {30, 1}, {50, 1}, {60000, 1001}, {60, 1}};
  return kRates[code];
}

// Sample aspect ratio giving the display aspect ratio of the code for this picture size.
AVRational SampleAspect(int code, int width, int height) {
  AVRational display{1, 1};
  switch (code) {
    case 2: display = {4, 3}; break;
    case 3: display = {16, 9}; break;
    case 4: display = {221, 100}; break;
    default: return {1, 1};
  }
  AVRational sar;
  // For 4:3 at 720 x 576 this is 4 * 576 to 3 * 720, or 2304 to 2160, reduced to 16:15.
  av_reduce(&sar.num, &sar.den, int64_t{display.num} * height, int64_t{display.den} * width, 1 << 16);
  return sar;
}

std::unique_ptr<AVCodecContext, ContextFree> OpenContext(const EncoderSettings& s) {
  const AVCodec* codec = avcodec_find_encoder_by_name("mpeg2video");
  if (!codec) return nullptr;
  std::unique_ptr<AVCodecContext, ContextFree> c(avcodec_alloc_context3(codec));
  if (!c) return nullptr;
  const AVRational rate = FrameRate(s.frameRateCode);
  c->width = s.width;
  c->height = s.height;
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->framerate = rate;
  c->time_base = av_inv_q(rate);
  c->gop_size = 1;  // every frame intra-coded
  c->max_b_frames = 0;
  c->bit_rate = static_cast<int64_t>(s.bitRate);
  c->rc_max_rate = c->bit_rate;  // carried in the sequence header
  // The setting counts units of 16384 bits: 112 gives 1835008. The largest value the parser
  // accepts, 1023, still fits an int.
  c->rc_buffer_size = s.vbvBufferSize * 16384;
  // Fixed quantiser: the encoder follows the frame's quality value instead of steering by
  // bit_rate, which lets EncodeIntraFrame control the size.
  c->flags |= AV_CODEC_FLAG_QSCALE;
  if (!s.progressiveSequence) c->flags |= AV_CODEC_FLAG_INTERLACED_DCT;
  c->qmin = kFinestQuantiser;
  c->qmax = s.nonLinearQuantiser ? kCoarsestNonLinear : kCoarsestLinear;
  c->profile = s.profile;
  c->level = s.level;
  c->sample_aspect_ratio = SampleAspect(s.aspectRatioCode, s.width, s.height);
  c->intra_dc_precision = s.intraDcPrecision;
  c->color_primaries = static_cast<AVColorPrimaries>(s.colourPrimaries);
  c->color_trc = static_cast<AVColorTransferCharacteristic>(s.transferCharacteristics);
  c->colorspace = static_cast<AVColorSpace>(s.matrixCoefficients);
  c->field_order = s.progressiveSequence ? AV_FIELD_PROGRESSIVE : (s.topFieldFirst ? AV_FIELD_TT : AV_FIELD_BB);
  // These options belong to the codec's private data and must be set before avcodec_open2.
  av_opt_set_int(c->priv_data, "non_linear_quant", s.nonLinearQuantiser, 0);
  av_opt_set_int(c->priv_data, "intra_vlc", s.intraVlcFormat, 0);
  av_opt_set_int(c->priv_data, "alternate_scan", s.alternateScan, 0);
  av_opt_set_int(c->priv_data, "video_format", s.videoFormat, 0);
  av_opt_set_int(c->priv_data, "seq_disp_ext", 1, 0);
  if (avcodec_open2(c.get(), codec, nullptr) < 0) return nullptr;
  return c;
}

// The picture coded with quantiser scale code `q`, sequence end code included.
std::optional<std::vector<uint8_t>> EncodeWithQuantiser(const EncoderSettings& s, const std::vector<uint8_t>& yuv,
                                                        int q) {
  // The null frame sent below ends the context's input, so each try needs a new one.
  auto context = OpenContext(s);
  std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
  std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
  if (!context || !frame || !packet) return std::nullopt;

  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = s.width;
  frame->height = s.height;
  if (av_frame_get_buffer(frame.get(), 0) < 0) return std::nullopt;
  const int cw = s.width / 2, ch = s.height / 2;
  // yuv must hold width * height * 3 / 2 bytes, which is 622080 for 720 x 576.
  const uint8_t* planes[3] = {yuv.data(), yuv.data() + size_t(s.width) * s.height,
                              yuv.data() + size_t(s.width) * s.height + size_t(cw) * ch};
  const int widths[3] = {s.width, cw, cw};
  const int heights[3] = {s.height, ch, ch};
  // Copied row by row because linesize may be larger than the width, while the rows in yuv are not
  // padded.
  for (int plane = 0; plane < 3; ++plane)
    for (int row = 0; row < heights[plane]; ++row)
      std::memcpy(frame->data[plane] + size_t(frame->linesize[plane]) * row, planes[plane] + size_t(widths[plane]) * row,
                  widths[plane]);
  frame->pts = 0;
  frame->pict_type = AV_PICTURE_TYPE_I;
  // The quality field is in lambda units, so the scale code is converted.
  frame->quality = FF_QP2LAMBDA * q;
  frame->interlaced_frame = !s.progressiveSequence;
  frame->top_field_first = s.topFieldFirst;

  std::vector<uint8_t> stream;
  // The null frame marks the end of input; without it the loop would meet AVERROR(EAGAIN) instead
  // of AVERROR_EOF and return nothing.
  if (avcodec_send_frame(context.get(), frame.get()) < 0 || avcodec_send_frame(context.get(), nullptr) < 0)
    return std::nullopt;
  for (;;) {
    const int got = avcodec_receive_packet(context.get(), packet.get());
    if (got == AVERROR_EOF) break;
    if (got < 0) return std::nullopt;
    stream.insert(stream.end(), packet->data, packet->data + packet->size);
    av_packet_unref(packet.get());
  }
  if (stream.empty()) return std::nullopt;
  stream.insert(stream.end(), std::begin(kSequenceEndCode), std::end(kSequenceEndCode));
  return stream;
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodeIntraFrame(const EncoderSettings& s, const std::vector<uint8_t>& yuv) {
  // Bytes available for one frame: 15000000 bit/s at 25 frames per second gives 75000.
  const double budgetBytes = s.bitRate / FrameRateOfCode(s.frameRateCode) / 8;
  // Coded size falls as the quantiser grows: search the finest quantiser that fits.
  int low = kFinestQuantiser;
  int high = s.nonLinearQuantiser ? kCoarsestNonLinear : kCoarsestLinear;
  std::optional<std::vector<uint8_t>> best = EncodeWithQuantiser(s, yuv, high);
  // When even the coarsest code is over budget, its stream is returned as it is, so the result can
  // exceed the budget.
  if (!best || static_cast<double>(best->size()) > budgetBytes) return best;
  // best holds the stream for code high throughout, and codes below low were found too large. From
  // 1 to 31 the first middle is 16, and at most five tries follow the coarsest one.
  while (low < high) {
    const int middle = (low + high) / 2;
    auto candidate = EncodeWithQuantiser(s, yuv, middle);
    if (!candidate) return std::nullopt;
    if (static_cast<double>(candidate->size()) <= budgetBytes) {
      best = std::move(candidate);
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return best;
}

}  // namespace m2venc
