// Synthesizes the game's clips as WAV files (16-bit mono, 22050 Hz) from a list of
// "name kind [number]" lines, so the repository ships no sound files of its own. The same
// list always gives the same files: every variation comes from the clip's name.
//
//   make_sounds LIST OUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Small deterministic noise and choices (no library generator: its sequence may differ
// between standard libraries).
class Noise {
public:
    // The xorshift steps in next() map 0 to 0 for ever, so a zero seed is replaced.
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    double next() {  // in [-1, 1]
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state is never 0, and its largest value, 4294967295, gives exactly 2 - 1 = 1.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// This is 32-bit FNV-1a. Multiplication wraps modulo 2^32, and reading the bytes as unsigned gives
// the same hash where plain char is signed.
std::uint32_t hashOf(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// A value in [0, 1) taken from the name, different for each `salt`.
double pick(const std::string& name, int salt) {
    // The largest remainder is 10006, so the result stays below 1, and pick * 7 cast to int is at
    // most 6. Names reaching here hold no '#', as main cuts it off, so name and salt cannot run
    // together.
    return static_cast<double>(hashOf(name + "#" + std::to_string(salt)) % 10007u) / 10007.0;
}

int sampleCount(double seconds) { return std::max(1, static_cast<int>(seconds * kRate)); }

// Twelve semitones double the frequency: 0 gives 440 Hz, -24 gives 110 Hz and 3 gives about 523
// Hz.
double noteFrequency(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A sine with a fast attack and an exponential decay, added into `out` from `start`.
void addTone(Samples& out, double start, double seconds, double frequency, double gain, double decay,
             double bend = 0.0) {
    const int from = static_cast<int>(start * kRate);
    const int n = sampleCount(seconds);
    // Grows the clip when needed and never shortens it, so tones may overlap and are summed.
    if (static_cast<int>(out.size()) < from + n) out.resize(static_cast<std::size_t>(from + n), 0.0);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.005);
        const double f = frequency * (1.0 + bend * t / seconds);
        // The phase is summed step by step because the frequency moves: a bend of -0.4 slides to
        // 60% of the starting pitch by the end, without jumps in the wave.
        phase += 2.0 * kPi * f / kRate;
        out[static_cast<std::size_t>(from + i)] += gain * attack * std::exp(-decay * t) * std::sin(phase);
    }
}

// Noise through a one-pole low pass whose opening moves from `openFrom` to `openTo`.
void addNoise(Samples& out, double start, double seconds, double gain, double openFrom, double openTo, Noise& noise,
              double decay) {
    const int from = static_cast<int>(start * kRate);
    const int n = sampleCount(seconds);
    if (static_cast<int>(out.size()) < from + n) out.resize(static_cast<std::size_t>(from + n), 0.0);
    double low = 0.0;
    for (int i = 0; i < n; ++i) {
        const double share = static_cast<double>(i) / n;
        const double open = openFrom + (openTo - openFrom) * share;
        // Near 1 the filter follows the noise closely and sounds bright; near 0 it moves slowly,
        // which leaves a dull and quieter rumble.
        low += open * (noise.next() - low);
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::min(1.0, t / 0.01) * std::exp(-decay * t);
        out[static_cast<std::size_t>(from + i)] += gain * envelope * low;
    }
}

Samples blip(const std::string& name, Noise&) {
    Samples s;
    addTone(s, 0.0, 0.14, 500.0 + 700.0 * pick(name, 1), 0.7, 30.0, -0.4);
    return s;
}

Samples tick(const std::string& name, Noise& noise) {
    Samples s;
    addNoise(s, 0.0, 0.04, 0.8, 0.9, 0.6, noise, 120.0);
    addTone(s, 0.0, 0.04, 1800.0 + 600.0 * pick(name, 1), 0.3, 150.0);
    return s;
}

Samples chime(const std::string& name, Noise&) {
    Samples s;
    const int root = static_cast<int>(pick(name, 1) * 7.0);
    const int steps[] = {0, 4, 7, 12};
    // A major chord whose notes enter 0.06 s apart and stop together: the last starts at 0.18 s
    // and lasts 0.27 s, ending at 0.45 s like the first.
    for (int k = 0; k < 4; ++k) addTone(s, 0.06 * k, 0.45 - 0.06 * k, noteFrequency(root + steps[k] + 3), 0.35, 7.0);
    return s;
}

Samples whoosh(const std::string& name, Noise& noise) {
    Samples s;
    const bool rising = pick(name, 1) < 0.5;
    addNoise(s, 0.0, 0.35, 1.4, rising ? 0.05 : 0.5, rising ? 0.5 : 0.05, noise, 4.0);
    return s;
}

Samples boom(const std::string& name, Noise& noise) {
    Samples s;
    addNoise(s, 0.0, 0.7, 1.6, 0.35, 0.03, noise, 5.0);
    addTone(s, 0.0, 0.5, 60.0 + 40.0 * pick(name, 1), 0.6, 6.0, -0.5);
    return s;
}

Samples zap(const std::string& name, Noise&) {
    Samples s;
    const double from = 900.0 + 900.0 * pick(name, 1);
    // The second pick chooses the slide: 1000 Hz falls to 300 Hz with -0.7 or climbs to 2200 Hz
    // with 1.2.
    addTone(s, 0.0, 0.3, from, 0.5, 9.0, pick(name, 2) < 0.5 ? -0.7 : 1.2);
    return s;
}

Samples alarm(const std::string& name, Noise&) {
    Samples s;
    const double high = 700.0 + 300.0 * pick(name, 1);
    // Tones start every 0.2 s and last 0.18 s, which leaves a short gap between the high pitch and
    // the one at three quarters of it.
    for (int k = 0; k < 4; ++k) addTone(s, 0.2 * k, 0.18, k % 2 == 0 ? high : high * 0.75, 0.45, 3.0);
    return s;
}

// Scale degree `number` (from 0) of a major scale, for the rising lists.
Samples note(const std::string&, Noise&, int number) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    const int degree = std::max(0, number);
    // Degree 9 is major[2] = 4 plus one octave, 16 semitones; a negative number was raised to 0,
    // so the index stays in range.
    const int semitones = major[degree % 7] + 12 * (degree / 7);
    Samples s;
    addTone(s, 0.0, 0.22, noteFrequency(semitones + 3), 0.55, 14.0);
    return s;
}

// A few syllables: a voiced buzz at a speaking pitch through two moving vowel tones.
Samples voice(const std::string& name, Noise& noise) {
    Samples s;
    // Gives 2 to 4 syllables, so k is at most 3 and the salts from 10, 20 and 30 never meet.
    const int syllables = 2 + static_cast<int>(pick(name, 1) * 3.0);
    const bool low = name.find("tiger") != std::string::npos;
    double at = 0.0;
    for (int k = 0; k < syllables; ++k) {
        const double length = 0.12 + 0.1 * pick(name, 10 + k);
        const double pitch = (low ? 120.0 : 210.0) * (1.0 + 0.25 * pick(name, 20 + k));
        const double vowel = 500.0 + 1200.0 * pick(name, 30 + k);
        addTone(s, at, length, pitch, 0.35, 4.0, 0.15);
        addTone(s, at, length, pitch * 2.0, 0.2, 5.0, 0.15);
        addTone(s, at, length, vowel, 0.12, 8.0);
        addNoise(s, at, 0.03, 0.25, 0.7, 0.7, noise, 60.0);  // the consonant
        at += length + 0.04;
    }
    return s;
}

// An eight-bar loop: a bass on the beat and a melody from the name; it ends where it
// starts, so it loops without a click.
Samples music(const std::string& name, Noise&) {
    Samples s(static_cast<std::size_t>(sampleCount(8.0)), 0.0);
    static const int minor[] = {0, 3, 5, 7, 10, 12};
    static const int major[] = {0, 4, 7, 9, 12, 14};
    const int* scale = pick(name, 1) < 0.5 ? minor : major;
    const double beat = 0.25;
    for (int k = 0; k < 32; ++k) {
        const int bar = k / 4;
        // Bars cycle through the offsets 0, 5, 7 and 3, lowered by two octaves, so the first bar's
        // bass plays at 110 Hz.
        const int bassNote = (bar % 4 == 1 ? 5 : bar % 4 == 2 ? 7 : bar % 4 == 3 ? 3 : 0) - 24;
        if (k % 2 == 0) addTone(s, k * beat, 0.45, noteFrequency(bassNote), 0.3, 5.0);
        const double choice = pick(name, 100 + k);
        // One pick settles both questions: from 0.75 up the step has no melody note, and below
        // that choice * 8 gives an index from 0 to 5.
        if (choice < 0.75) addTone(s, k * beat, 0.3, noteFrequency(scale[static_cast<int>(choice * 8.0) % 6]), 0.22, 7.0);
    }
    // The last melody step starts at 7.75 s and can ring until 8.05 s, so the clip is cut back to
    // 8 s.
    s.resize(static_cast<std::size_t>(sampleCount(8.0)));
    return s;
}

bool writeWav(const std::filesystem::path& file, const Samples& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    double peak = 0.0;
    for (double v : samples) peak = std::max(peak, std::fabs(v));
    // The loudest sample is brought to 0.8 of full scale, so the gains in the makers set the
    // balance within a clip, not its final loudness. A silent clip gets 0 instead of a division by
    // zero.
    const double scale = peak > 0.0 ? 0.8 / peak : 0.0;
    const auto n = static_cast<std::uint32_t>(samples.size());
    // WAV numbers are little-endian; writing them byte by byte gives this order on any host.
    auto u32 = [&](std::uint32_t v) {
        const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
        out.write(b, 4);
    };
    auto u16 = [&](std::uint16_t v) {
        const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
        out.write(b, 2);
    };
    out.write("RIFF", 4);
    // Counts what follows this field: the 36 remaining header bytes plus two per sample, so 176400
    // samples give 352836.
    u32(36 + n * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(n * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A short fade at both ends keeps the clip from clicking.
        const double edge = std::min({1.0, static_cast<double>(i) / 64.0, static_cast<double>(n - i) / 64.0});
        const double v = std::clamp(samples[i] * scale * edge, -1.0, 1.0);
        // Going through int16_t keeps the two's complement bits of negative values: -0.5 rounds to
        // -16384 and is stored as 0xC000.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0))));
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_sounds LIST OUT_DIR\n";
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << "make_sounds: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path outDir = argv[2];
    std::error_code ec;
    // A directory that could not be made shows up at the first writeWav, which returns false.
    std::filesystem::create_directories(outDir, ec);
    using Maker = std::function<Samples(const std::string&, Noise&)>;
    const std::map<std::string, Maker> makers = {
        {"blip", blip},   {"tick", tick},   {"chime", chime}, {"whoosh", whoosh}, {"boom", boom},
        {"zap", zap},     {"alarm", alarm}, {"voice", voice}, {"music", music},
    };
    std::string line;
    int lineNumber = 0;
    int written = 0;
    while (std::getline(list, line)) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name, kind;
        // Blank lines and lines holding just a comment are skipped, but still counted for the
        // messages.
        if (!(words >> name)) continue;
        if (!(words >> kind)) {
            std::cerr << argv[1] << ":" << lineNumber << ": \"" << name << "\" has no kind\n";
            return 1;
        }
        // Seeded afresh for each clip, so adding or moving a line leaves the other clips
        // unchanged.
        Noise noise(hashOf(name));
        Samples samples;
        // Handled outside the table because note takes a number that the makers in it do not.
        if (kind == "note") {
            int number = 0;
            if (!(words >> number)) {
                std::cerr << argv[1] << ":" << lineNumber << ": note needs its number\n";
                return 1;
            }
            samples = note(name, noise, number);
        } else if (auto it = makers.find(kind); it != makers.end()) {
            samples = it->second(name, noise);
        } else {
            std::cerr << argv[1] << ":" << lineNumber << ": unknown kind \"" << kind << "\"\n";
            return 1;
        }
        if (!writeWav(outDir / (name + ".wav"), samples)) {
            std::cerr << "make_sounds: cannot write " << (outDir / (name + ".wav")) << "\n";
            return 1;
        }
        ++written;
    }
    std::cout << "make_sounds: " << written << " clips in " << outDir << "\n";
    return 0;
}
