#include "tools/artgen/sounds_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/artgen/registry.h"
#include "world/effects.h"

namespace artgen {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Rate = EffectSampleRate;

// Samples in [-1, 1] before the final scaling.
using Buffer = std::vector<double>;

std::size_t samplesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * Rate)); }

// A small portable noise source (the standard library's engines are exact,
// but its distributions differ between implementations).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Second-order filter sections after the well-known audio cookbook forms.
class Biquad {
public:
    static Biquad bandpass(double freq, double q) {
        const double w = 2 * Pi * freq / Rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad lowpass(double freq, double q) {
        const double w = 2 * Pi * freq / Rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad highpass(double freq, double q) {
        const double w = 2 * Pi * freq / Rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    double run(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds src into dst from time t (seconds) on, scaled by gain.
void mixAt(Buffer& dst, const Buffer& src, double t, double gain = 1.0) {
    const std::size_t at = samplesOf(t);
    for (std::size_t i = 0; i < src.size() && at + i < dst.size(); ++i) dst[at + i] += gain * src[i];
}

// Rises linearly over attack seconds, then falls away exponentially with the
// time constant tau.
double strike(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// A smooth bump that is 0 outside [start, end]: rises over rise seconds, holds,
// and falls over fall seconds (raised-cosine edges).
double swell(double t, double start, double end, double rise, double fall) {
    if (t <= start || t >= end) return 0;
    if (t < start + rise) return 0.5 - 0.5 * std::cos(Pi * (t - start) / rise);
    if (t > end - fall) return 0.5 - 0.5 * std::cos(Pi * (end - t) / fall);
    return 1;
}

// A burst of noise through a band-pass: the body of clicks, shutters and knocks.
Buffer noiseBurst(double seconds, double freq, double q, double attack, double tau, std::uint32_t seed) {
    Buffer out(samplesOf(seconds));
    Noise n(seed);
    Biquad bp = Biquad::bandpass(freq, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / Rate;
        out[i] = bp.run(n.next()) * strike(t, attack, tau);
    }
    return out;
}

// A damped sine: the ring of a struck body.
Buffer ring(double seconds, double freq, double tau, double attack = 0.0005) {
    Buffer out(samplesOf(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / Rate;
        out[i] = std::sin(2 * Pi * freq * t) * strike(t, attack, tau);
    }
    return out;
}

// A bell: inharmonic partials, the higher ones dying faster.
Buffer bell(double seconds, double freq, double tau) {
    static constexpr double ratio[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static constexpr double level[] = {1.0, 0.45, 0.55, 0.25, 0.15};
    Buffer out(samplesOf(seconds));
    for (int p = 0; p < 5; ++p) {
        const double f = freq * ratio[p];
        if (f > Rate * 0.45) continue;
        const double decay = tau / (1.0 + 0.6 * p);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = i / Rate;
            out[i] += level[p] * std::sin(2 * Pi * f * t) * strike(t, 0.002, decay);
        }
    }
    return out;
}

// A voice, additive: harmonics of a gliding pitch shaped by three formants
// that glide too, with a little breath. The contour gives, at its times, the
// pitch, the formants and the loudness; between them everything glides
// linearly.
struct VoicePoint {
    double t;
    double f0;
    double f1, f2, f3;
    double amp;
};

struct VoiceStyle {
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the pitch
    double breath = 0.05;
    double tilt = 0.9;  // harmonic k falls as 1 / k^tilt
    double bandwidth = 110;
    std::uint32_t seed = 1;
};

Buffer voice(double seconds, const std::vector<VoicePoint>& contour, const VoiceStyle& style) {
    Buffer out(samplesOf(seconds));
    Noise n(style.seed);
    Biquad breathBand = Biquad::bandpass(1800, 0.8);
    double phase = 0;
    std::size_t seg = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / Rate;
        while (seg + 2 < contour.size() && t > contour[seg + 1].t) ++seg;
        const VoicePoint& a = contour[seg];
        const VoicePoint& b = contour[std::min(seg + 1, contour.size() - 1)];
        const double span = b.t - a.t;
        const double u = span > 0 ? std::clamp((t - a.t) / span, 0.0, 1.0) : 0.0;
        auto lerp = [u](double x, double y) { return x + (y - x) * u; };
        const double f0 = lerp(a.f0, b.f0) * (1 + style.vibratoDepth * std::sin(2 * Pi * style.vibratoHz * t));
        const double formant[3] = {lerp(a.f1, b.f1), lerp(a.f2, b.f2), lerp(a.f3, b.f3)};
        static constexpr double formantLevel[3] = {1.0, 0.55, 0.25};
        const double amp = lerp(a.amp, b.amp);
        phase += 2 * Pi * f0 / Rate;
        if (phase > 2 * Pi * 64) phase -= 2 * Pi * 64;
        double s = 0;
        for (int k = 1; k * f0 < 5000; ++k) {
            const double f = k * f0;
            double shape = 0;
            for (int j = 0; j < 3; ++j) {
                const double d = (f - formant[j]) / style.bandwidth;
                shape += formantLevel[j] / (1 + d * d);
            }
            s += shape * std::sin(k * phase) / std::pow(k, style.tilt);
        }
        out[i] = amp * (s + style.breath * 6 * breathBand.run(n.next()));
    }
    return out;
}

// Formants (F1, F2, F3) of the vowels the voices glide through.
struct Vowel {
    double f1, f2, f3;
};
constexpr Vowel VowelA{850, 1220, 2810};
constexpr Vowel VowelO{500, 880, 2700};
constexpr Vowel VowelU{340, 780, 2600};
constexpr Vowel VowelE{600, 2000, 2850};
constexpr Vowel VowelI{320, 2600, 3200};
constexpr Vowel VowelL{380, 1100, 2600};
constexpr Vowel VowelM{260, 1000, 2200};

VoicePoint at(double t, double f0, Vowel v, double amp) { return {t, f0, v.f1, v.f2, v.f3, amp}; }

// Murmur of a crowd: band-limited noise whose loudness wanders.
Buffer murmur(double seconds, std::uint32_t seed) {
    Buffer out(samplesOf(seconds));
    Noise n(seed);
    Biquad low = Biquad::lowpass(1100, 0.7);
    Biquad high = Biquad::highpass(250, 0.7);
    Biquad wander = Biquad::lowpass(6, 0.7);
    Noise m(seed * 7 + 3);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double level = 0.6 + 6 * std::abs(wander.run(m.next()));
        out[i] = high.run(low.run(n.next())) * level;
    }
    return out;
}

// A camera shutter: the blades' sharp snap and the mirror's lower thump.
Buffer shutter(std::uint32_t seed) {
    Buffer out(samplesOf(0.09));
    mixAt(out, noiseBurst(0.03, 3200, 1.2, 0.0004, 0.004, seed), 0.0, 1.0);
    mixAt(out, ring(0.05, 190, 0.012), 0.002, 0.5);
    mixAt(out, noiseBurst(0.04, 2400, 1.5, 0.0004, 0.006, seed + 1), 0.045, 0.8);
    return out;
}

// ---------------------------------------------------------------------------
// The effects. The number in a name is its length in tenths of a second.

Buffer clickSound() {
    Buffer out(samplesOf(0.04));
    mixAt(out, noiseBurst(0.02, 4200, 0.9, 0.0002, 0.0015, 11), 0, 1.0);
    mixAt(out, ring(0.04, 2900, 0.004, 0.0002), 0, 0.6);
    mixAt(out, ring(0.04, 1150, 0.007, 0.0003), 0, 0.35);
    return out;
}

Buffer cameraWithFlash() {  // a shot and the flash charging again
    Buffer out(samplesOf(0.9));
    mixAt(out, shutter(21), 0.0);
    double phase = 0;
    for (std::size_t i = samplesOf(0.1); i < out.size(); ++i) {
        const double t = i / Rate;
        const double f = 1800 + 4200 * std::pow((t - 0.1) / 0.8, 0.7);
        phase += 2 * Pi * f / Rate;
        out[i] += 0.22 * std::sin(phase) * swell(t, 0.1, 0.9, 0.25, 0.2);
    }
    return out;
}

Buffer shuttersAndCrowd() {  // a burst of shots over the murmur of the crowd
    Buffer out(samplesOf(0.85));
    Buffer crowd = murmur(0.85, 31);
    for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i] *= swell(i / Rate, 0, 0.85, 0.12, 0.3);
    mixAt(out, crowd, 0, 0.35);
    for (int k = 0; k < 4; ++k) mixAt(out, shutter(40 + k), 0.05 + 0.16 * k, 0.85 - 0.1 * k);
    return out;
}

Buffer sighAh() {  // a long, content "ah", falling
    VoiceStyle s;
    s.breath = 0.12;
    s.seed = 51;
    return voice(0.8, {at(0, 250, VowelA, 0), at(0.08, 245, VowelA, 1), at(0.55, 205, VowelA, 0.7),
                       at(0.8, 185, VowelA, 0)},
                 s);
}

Buffer surprisedAh() {  // a short "ah!" that rises
    VoiceStyle s;
    s.breath = 0.06;
    s.tilt = 0.75;
    s.seed = 61;
    return voice(0.7, {at(0, 250, VowelE, 0), at(0.04, 260, VowelA, 1), at(0.35, 380, VowelA, 0.9),
                       at(0.7, 400, VowelA, 0)},
                 s);
}

Buffer ohAh() {  // "oh - ah": two syllables, low and warm
    VoiceStyle s;
    s.breath = 0.08;
    s.vibratoHz = 5;
    s.vibratoDepth = 0.02;
    s.tilt = 1.1;
    s.seed = 71;
    return voice(0.7, {at(0, 210, VowelO, 0), at(0.05, 215, VowelO, 1), at(0.22, 200, VowelO, 0.8),
                       at(0.3, 195, VowelO, 0), at(0.38, 230, VowelA, 0), at(0.45, 235, VowelA, 1),
                       at(0.7, 190, VowelA, 0)},
                 s);
}

Buffer gavel() {  // the jury's two knocks of a wooden hammer
    Buffer out(samplesOf(0.5));
    for (int k = 0; k < 2; ++k) {
        const double t = 0.02 + 0.22 * k, g = k ? 1.0 : 0.7;
        mixAt(out, ring(0.2, 520, 0.03), t, 0.8 * g);
        mixAt(out, ring(0.2, 1240, 0.015), t, 0.4 * g);
        mixAt(out, noiseBurst(0.05, 1800, 1.0, 0.0003, 0.004, 81 + k), t, 0.9 * g);
    }
    return out;
}

Buffer wow(double seconds, double f0, std::uint32_t seed) {  // "wow": u, a, u with a rise and fall
    VoiceStyle s;
    s.breath = 0.05;
    s.seed = seed;
    return voice(seconds, {at(0, f0, VowelU, 0), at(0.08 * seconds, f0 * 1.05, VowelU, 0.8),
                           at(0.45 * seconds, f0 * 1.45, VowelA, 1), at(0.8 * seconds, f0 * 1.1, VowelU, 0.7),
                           at(seconds, f0, VowelU, 0)},
                 s);
}

Buffer laLa() {  // the designer sings two notes: "la-la"
    VoiceStyle s;
    s.vibratoHz = 5.5;
    s.vibratoDepth = 0.02;
    s.breath = 0.03;
    s.tilt = 0.8;
    s.seed = 91;
    const double hi = 660, lo = 523;
    return voice(0.8, {at(0, hi, VowelL, 0), at(0.03, hi, VowelL, 0.6), at(0.09, hi, VowelA, 1),
                       at(0.3, hi, VowelA, 0.9), at(0.36, lo, VowelL, 0.35), at(0.44, lo, VowelA, 1),
                       at(0.68, lo, VowelA, 0.8), at(0.8, lo, VowelA, 0)},
                 s);
}

Buffer dingDong() {  // a two-note chime
    Buffer out(samplesOf(0.7));
    mixAt(out, bell(0.7, 659, 0.35), 0.0, 0.7);
    mixAt(out, bell(0.45, 523, 0.35), 0.25, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= swell(i / Rate, -1, 0.7, 0.01, 0.15);
    return out;
}

Buffer cheer() {  // "yeah!" with a cheering crowd and claps
    VoiceStyle s;
    s.breath = 0.1;
    s.seed = 101;
    Buffer out = voice(0.6, {at(0, 230, VowelI, 0), at(0.05, 240, VowelI, 0.8), at(0.15, 300, VowelE, 1),
                             at(0.35, 330, VowelA, 1), at(0.6, 260, VowelA, 0)},
                       s);
    Buffer crowd = murmur(0.6, 103);
    for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i] *= swell(i / Rate, 0, 0.6, 0.08, 0.25);
    mixAt(out, crowd, 0, 0.5);
    Noise when(107);
    for (int k = 0; k < 9; ++k) {
        const double t = 0.03 + 0.06 * k + 0.02 * std::abs(when.next());
        mixAt(out, noiseBurst(0.03, 1500, 0.8, 0.0003, 0.005, 110 + k), t, 0.5);
    }
    return out;
}

Buffer mmHm() {  // the editor's "mm-hm", lips closed
    VoiceStyle s;
    s.breath = 0.02;
    s.tilt = 1.4;
    s.bandwidth = 90;
    s.seed = 121;
    return voice(0.8, {at(0, 180, VowelM, 0), at(0.05, 185, VowelM, 1), at(0.28, 200, VowelM, 0.9),
                       at(0.34, 200, VowelM, 0.05), at(0.42, 215, VowelM, 1), at(0.62, 175, VowelM, 0.8),
                       at(0.8, 165, VowelM, 0)},
                 s);
}

Buffer sparkle() {  // a quick rising run of small bells
    Buffer out(samplesOf(0.6));
    static constexpr double steps[] = {1.0, 1.125, 1.25, 1.5, 1.667, 2.0, 2.25, 2.5};
    for (int k = 0; k < 8; ++k) mixAt(out, bell(0.3, 1046 * steps[k], 0.09), 0.045 * k, 0.45);
    Buffer shimmer = noiseBurst(0.6, 7000, 2.0, 0.2, 0.15, 131);
    mixAt(out, shimmer, 0, 0.15);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= swell(i / Rate, -1, 0.6, 0.01, 0.2);
    return out;
}

Buffer busyTone() {  // the director is on the phone: the engaged signal
    Buffer out(samplesOf(0.8));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / Rate;
        const double on = swell(t, 0.0, 0.3, 0.01, 0.01) + swell(t, 0.45, 0.75, 0.01, 0.01);
        out[i] = on * 0.5 * (std::sin(2 * Pi * 480 * t) + std::sin(2 * Pi * 620 * t));
    }
    return out;
}

Buffer negativeBuzzer() {  // "uh-uh": two falling buzzes
    Buffer out(samplesOf(0.6));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / Rate;
        const double first = swell(t, 0.0, 0.22, 0.01, 0.04), second = swell(t, 0.3, 0.58, 0.01, 0.08);
        const double f = first > 0 ? 330 : 247;
        double s = 0;
        for (int k = 1; k < 12; k += 2) s += std::sin(2 * Pi * f * k * t) / k;  // odd harmonics: a square
        out[i] = 0.6 * s * (first + second);
    }
    Biquad soften = Biquad::lowpass(2500, 0.7);
    for (double& s : out) s = soften.run(s);
    return out;
}

Buffer cashRegister() {  // the manager's till: a clack of keys, then the bell
    Buffer out(samplesOf(0.4));
    mixAt(out, noiseBurst(0.04, 900, 1.0, 0.0004, 0.006, 141), 0, 0.9);
    mixAt(out, ring(0.06, 140, 0.015), 0, 0.6);
    mixAt(out, noiseBurst(0.05, 2600, 2.0, 0.002, 0.01, 143), 0.05, 0.4);
    mixAt(out, bell(0.32, 2093, 0.12), 0.08, 0.7);
    mixAt(out, bell(0.3, 2637, 0.1), 0.09, 0.4);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= swell(i / Rate, -1, 0.4, 0.01, 0.08);
    return out;
}

Buffer tickTock() {  // the supervisor thinks: a clock ticks
    Buffer out(samplesOf(0.8));
    for (int k = 0; k < 4; ++k) {
        const double t = 0.01 + 0.2 * k;
        const double f = k % 2 ? 1700 : 2500;
        mixAt(out, ring(0.05, f, 0.006), t, 0.7);
        mixAt(out, noiseBurst(0.02, f, 3.0, 0.0002, 0.002, 151 + k), t, 0.6);
        mixAt(out, ring(0.05, 420, 0.01), t, 0.25);
    }
    return out;
}

const std::map<std::string, std::function<Buffer()>>& recipes() {
    static const std::map<std::string, std::function<Buffer()>> table = {
        {"1CLICK.wav", clickSound},
        {"fasSX1-09.wav", cameraWithFlash},
        {"fasSX2-85.wav", shuttersAndCrowd},
        {"fasAH1-08.wav", sighAh},
        {"fasAH2-07.wav", surprisedAh},
        {"fasAH3-07.wav", ohAh},
        {"FAShe-05.wav", gavel},
        {"FASWOW-075.wav", [] { return wow(0.75, 210, 161); }},
        {"BRANDlala-08.wav", laLa},
        {"BRANDdono-07.wav", dingDong},
        {"BRANDyea-06.wav", cheer},
        {"BRANDmm-08.wav", mmHm},
        {"brandWOW-06.wav", sparkle},
        {"BUSbusy-08.wav", busyTone},
        {"BUSno-06.wav", negativeBuzzer},
        {"BUSwhat-04.wav", cashRegister},
        {"BUSthink-08.wav", tickTock},
    };
    return table;
}

// Fades the first and last few milliseconds, so no effect starts or stops
// with a click of its own, and scales the loudest sample to a fixed level.
std::vector<std::int16_t> finish(Buffer b) {
    const std::size_t fade = std::min<std::size_t>(samplesOf(0.002), b.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        b[i] *= static_cast<double>(i) / fade;
        b[b.size() - 1 - i] *= static_cast<double>(i) / fade;
    }
    double peak = 0;
    for (double s : b) peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? 0.7 / peak : 0;
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i] * gain, -1.0, 1.0) * 32767));
    return out;
}

void putU32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putU16(QByteArray& b, std::uint16_t v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>(v >> 8));
}

}  // namespace

QByteArray encodeWav(const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray b;
    b.reserve(44 + static_cast<qsizetype>(dataBytes));
    b.append("RIFF", 4);
    putU32(b, 36 + dataBytes);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    putU32(b, 16);
    putU16(b, 1);  // PCM
    putU16(b, 1);  // one channel
    putU32(b, EffectSampleRate);
    putU32(b, EffectSampleRate * 2);  // bytes a second
    putU16(b, 2);                     // bytes a frame
    putU16(b, 16);                    // bits a sample
    b.append("data", 4);
    putU32(b, dataBytes);
    for (std::int16_t s : samples) putU16(b, static_cast<std::uint16_t>(s));
    return b;
}

std::vector<std::int16_t> synthesiseEffect(std::string_view fileName) {
    auto it = recipes().find(std::string(fileName));
    if (it == recipes().end()) throw std::logic_error("no sound for effect " + std::string(fileName));
    return finish(it->second());
}

void registerSounds(AssetRegistry& registry) {
    for (const std::string& name : FF_EffectFileNames()) {
        // Every name must have a recipe: a missing one fails now, not while writing.
        if (!recipes().count(name)) throw std::logic_error("no sound for effect " + name);
        registry.addFile("EFF/" + name, AssetFormat::Wav, [name] { return encodeWav(synthesiseEffect(name)); });
    }
}

}  // namespace artgen
