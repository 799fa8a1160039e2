/*
 * Turns a JSON sound recipe into 16-bit samples at the rate asked for. synthesise checks the outer
 * object, finds the one kind it names and hands the body to the matching synth function. That
 * function checks keys and values first and renders only when all are good: tones and pitched
 * notes go through render_wave, while noise runs its own loop over the same Envelope and to_pcm. A
 * failure travels back as false with a message in error, and the first one found ends the work.
 */
#include "engine/services/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/data/quoted_text.h"

namespace stage {
namespace {

using nlohmann::json;

constexpr double kPi = 3.14159265358979323846;
constexpr double kLongestClip = 60.0;  // seconds; guards against a typo allocating gigabytes

// Seconds. Short ramps keep a clip from clicking at its ends when the recipe sets none.
constexpr double kDefaultAttack = 0.005;
constexpr double kDefaultRelease = 0.02;
constexpr double kDefaultVolume = 0.5;

enum class Wave { Sine, Square, Triangle, Saw };

// What every voice shares: its wave, loudness and envelope.
struct Voice {
  Wave wave = Wave::Sine;
  double volume = kDefaultVolume;
  double attack = kDefaultAttack;
  double release = kDefaultRelease;
};

// Returns false so that a check can set the message and leave in one statement.
bool fail(std::string& error, const std::string& message) {
  error = message;
  return false;
}

bool check_keys(const json& obj, const std::string& kind, const std::vector<std::string>& allowed,
                std::string& error) {
  // Rejecting unknown keys reports a misspelt optional key, which would otherwise silently leave
  // its default in place.
  for (const auto& item : obj.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      return fail(error, kind + ": unknown key " + quote(item.key()));
    }
  }
  return true;
}

// Positive excludes 0, NonNegative allows it, and Unit includes both 0 and 1.
enum class Range { Positive, NonNegative, Unit };

// Reads obj[key] into out. Absent: an error when required, else out keeps its default.
bool read_number(const json& obj, const std::string& kind, const char* key, bool required,
                 Range range, double& out, std::string& error) {
  const auto it = obj.find(key);
  if (it == obj.end()) {
    if (required) return fail(error, kind + ": " + quote(key) + " is missing");
    return true;
  }
  if (!it->is_number()) return fail(error, kind + ": " + quote(key) + " must be a number");
  const double v = it->get<double>();
  const std::string what = kind + ": " + quote(key) + " ";
  // Tested before the ranges, because comparisons with NaN are false and it would slip through
  // them.
  if (!std::isfinite(v)) return fail(error, what + "must be finite");
  switch (range) {
    case Range::Positive:
      if (v <= 0) return fail(error, what + "must be positive, got " + shortened_json(*it));
      break;
    case Range::NonNegative:
      if (v < 0) return fail(error, what + "must not be negative, got " + shortened_json(*it));
      break;
    case Range::Unit:
      if (v < 0 || v > 1)
        return fail(error, what + "must be between 0 and 1, got " + shortened_json(*it));
      break;
  }
  // Written only after the checks have passed, so a rejected value leaves the caller's default
  // untouched.
  out = v;
  return true;
}

bool read_duration(const json& obj, const std::string& kind, double& out, std::string& error) {
  if (!read_number(obj, kind, "duration", true, Range::Positive, out, error)) return false;
  // Exactly 60 seconds still passes. By now out holds the value, so callers must give up on false.
  if (out > kLongestClip) {
    return fail(error, kind + ": 'duration' is longer than " +
                           std::to_string(static_cast<int>(kLongestClip)) + " seconds");
  }
  return true;
}

bool read_voice(const json& obj, const std::string& kind, bool with_wave, Voice& voice,
                std::string& error) {
  if (with_wave && obj.contains("wave")) {
    const json& w = obj["wave"];
    // A wave that is not a string is dumped to text, so that 5 ends in the unknown-wave message
    // instead of a type exception.
    const std::string name = w.is_string() ? w.get<std::string>() : w.dump();
    if (name == "sine") {
      voice.wave = Wave::Sine;
    } else if (name == "square") {
      voice.wave = Wave::Square;
    } else if (name == "triangle") {
      voice.wave = Wave::Triangle;
    } else if (name == "saw") {
      voice.wave = Wave::Saw;
    } else {
      return fail(error, kind + ": unknown wave " + quote(name) +
                             " (expected sine, square, triangle or saw)");
    }
  }
  // The && chain stops at the first bad value, which keeps its message from being overwritten by a
  // later one.
  return read_number(obj, kind, "volume", false, Range::Unit, voice.volume, error) &&
         read_number(obj, kind, "attack", false, Range::NonNegative, voice.attack, error) &&
         read_number(obj, kind, "release", false, Range::NonNegative, voice.release, error);
}

// One cycle of the wave at phase p in [0, 1); every wave starts at 0 and rises.
double wave_at(Wave wave, double p) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * p);
    case Wave::Square:
      return p < 0.5 ? 1.0 : -1.0;
    // Passes through 0 at p = 0, 1 at 0.25, 0 at 0.5 and -1 at 0.75, and the three pieces meet at
    // these points.
    case Wave::Triangle:
      if (p < 0.25) return 4 * p;
      if (p < 0.75) return 2 - 4 * p;
      return 4 * p - 4;
    // Climbs towards 1, drops to -1 at p = 0.5 and climbs back to 0, which puts the jump in
    // mid-cycle and not at the wrap.
    case Wave::Saw:
      return p < 0.5 ? 2 * p : 2 * p - 2;
  }
  return 0;
}

// Linear attack and release over a span of n samples, both clamped so they fit the span.
// The first and the last sample of the span are silent whenever the ramp is non-zero.
class Envelope {
 public:
  Envelope(const Voice& voice, size_t n, int sample_rate) : n_(n) {
    const double span = static_cast<double>(n) / sample_rate;
    double attack = std::min(voice.attack, span);
    double release = std::min(voice.release, span);
    // Ramps that would overlap shrink in proportion. With 480 samples at 48000 Hz the span is 0.01
    // s; the defaults 0.005 and 0.02 become 0.005 and 0.01, k is 2/3, and the ramps take 160 and
    // 320 samples. An empty span gives 0 > 0, so k never divides by zero.
    if (attack + release > span) {
      const double k = span / (attack + release);
      attack *= k;
      release *= k;
    }
    attack_samples_ = attack * sample_rate;
    release_samples_ = release * sample_rate;
  }

  double gain(size_t i) const {
    // The lower of the two ramps wins. A ramp of no length is skipped to avoid dividing by zero. i
    // must stay below n_, since n_ - 1 - i is unsigned and would wrap.
    double g = 1.0;
    if (attack_samples_ > 0) g = std::min(g, static_cast<double>(i) / attack_samples_);
    if (release_samples_ > 0) {
      g = std::min(g, static_cast<double>(n_ - 1 - i) / release_samples_);
    }
    return std::clamp(g, 0.0, 1.0);
  }

 private:
  size_t n_;
  double attack_samples_ = 0;
  double release_samples_ = 0;
};

int16_t to_pcm(double v) {
  // Scaling by 32767 keeps both signs symmetric: 1 gives 32767, -1 gives -32767, and -32768 does
  // not occur.
  const double s = std::round(v * 32767.0);
  return static_cast<int16_t>(std::clamp(s, -32767.0, 32767.0));
}

size_t samples_for(double seconds, int sample_rate) {
  // Rounds to the nearest sample, so 0.25 s at 44100 Hz is 11025; a very short time can give 0.
  return static_cast<size_t>(std::llround(seconds * sample_rate));
}

// Appends n samples of a wave gliding linearly from f0 to f1 Hz.
void render_wave(std::vector<int16_t>& out, const Voice& voice, double f0, double f1, size_t n,
                 int sample_rate) {
  const Envelope env(voice, n, sample_rate);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    // Runs from 0 to 1 so that the last sample is reached at f1; a single sample would divide by
    // zero and stays at f0.
    const double along = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
    const double freq = f0 + (f1 - f0) * along;
    out.push_back(to_pcm(wave_at(voice.wave, phase) * env.gain(i) * voice.volume));
    // Phase counts cycles and is summed step by step, so a changing frequency bends the wave
    // without a jump. At 440 Hz and 44100 samples a second it grows by about 0.00998 each time.
    phase += freq / sample_rate;
    // Keeps phase in [0, 1), the range wave_at expects.
    phase -= std::floor(phase);
  }
}

bool synth_tone(const json& t, int sample_rate, std::vector<int16_t>& out, std::string& error) {
  if (!t.is_object()) return fail(error, "tone: expected an object");
  if (!check_keys(t, "tone", recipe_kind_keys("tone"), error)) {
    return false;
  }
  const auto freq = t.find("freq");
  if (freq == t.end()) return fail(error, "tone: 'freq' is missing");
  std::vector<double> hz;
  if (freq->is_number()) {
    hz = {freq->get<double>()};
  } else if (freq->is_array() && (freq->size() == 1 || freq->size() == 2)) {
    for (const json& f : *freq) {
      if (!f.is_number()) return fail(error, "tone: 'freq' values must be numbers");
      hz.push_back(f.get<double>());
    }
  } else {
    return fail(error, "tone: 'freq' must be a number or [start, end]");
  }
  for (double f : hz) {
    if (!std::isfinite(f) || f <= 0) return fail(error, "tone: 'freq' must be positive");
  }
  double duration = 0;
  Voice voice;
  if (!read_duration(t, "tone", duration, error) || !read_voice(t, "tone", true, voice, error)) {
    return false;
  }
  // With a single frequency front and back are the same element, so the glide becomes a steady
  // tone.
  render_wave(out, voice, hz.front(), hz.back(), samples_for(duration, sample_rate), sample_rate);
  return true;
}

// A small xorshift generator with a fixed seed, so a noise clip is the same on every run.
class NoiseSource {
 public:
  double next() {
    // These steps never turn a non-zero state into 0, where the generator would stick. The
    // division then maps the state to values above -1 and up to 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967295.0 * 2.0 - 1.0;
  }

 private:
  uint32_t state_ = 0x9E3779B9u;
};

bool synth_noise(const json& t, int sample_rate, std::vector<int16_t>& out, std::string& error) {
  if (!t.is_object()) return fail(error, "noise: expected an object");
  if (!check_keys(t, "noise", recipe_kind_keys("noise"), error)) {
    return false;
  }
  double duration = 0;
  // 0 stands for no cut-off; it cannot come from the recipe, since Range::Positive refuses it.
  double lowpass = 0;
  Voice voice;
  if (!read_duration(t, "noise", duration, error) || !read_voice(t, "noise", false, voice, error) ||
      !read_number(t, "noise", "lowpass", false, Range::Positive, lowpass, error)) {
    return false;
  }
  // One-pole low-pass: y += a * (x - y). Without a cut-off the noise passes unfiltered.
  const double a = lowpass > 0 ? 1.0 - std::exp(-2 * kPi * lowpass / sample_rate) : 1.0;
  const size_t n = samples_for(duration, sample_rate);
  const Envelope env(voice, n, sample_rate);
  NoiseSource noise;
  double y = 0;
  for (size_t i = 0; i < n; ++i) {
    // Without a cut-off a is 1 and y is the raw noise. A cut-off of 1000 Hz at 44100 samples a
    // second gives a of about 0.133. The envelope is applied afterwards, so it does not disturb
    // the filter's state.
    y += a * (noise.next() - y);
    out.push_back(to_pcm(y * env.gain(i) * voice.volume));
  }
  return true;
}

// "C5:0.25", "F#3:0.5", "Bb4:1", "R:0.25". A rest has frequency 0.
bool parse_note(const json& note, double& freq, double& seconds, std::string& error) {
  if (!note.is_string())
    return fail(error, "tune: notes must be strings, got " + shortened_json(note));
  const std::string text = note.get<std::string>();
  const size_t colon = text.find(':');
  if (colon == std::string::npos) {
    return fail(error, "tune: note " + quote(text) + " needs a length, like 'C5:0.25'");
  }
  const std::string name = text.substr(0, colon);
  const std::string length = text.substr(colon + 1);
  char* end = nullptr;
  seconds = std::strtod(length.c_str(), &end);
  // strtod stops at the first character it cannot read, so end must be at the terminator: "0.25x"
  // is refused. It also accepts "inf" and "nan", hence the finite check.
  if (length.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 ||
      seconds > kLongestClip) {
    return fail(error, "tune: note " + quote(text) + " has a bad length " + quote(length));
  }
  if (name == "R" || name == "r") {
    freq = 0;
    return true;
  }
  // Semitones above C within an octave, for C D E F G A B.
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // indexed from 'A'
  const std::string bad = "tune: bad note name " + quote(name) + " in " + quote(text) +
                          " (expected a letter A-G, an optional # or b, and an octave)";
  if (name.empty()) return fail(error, bad);
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return fail(error, bad);
  int semitone = kSemitone[letter - 'A'];
  size_t pos = 1;
  if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) {
    // The result may leave 0 to 11 and still be right: Cb4 gives 60 - 1 = 59, which is B3, and B#4
    // gives 60 + 12 = 72, which is C5.
    semitone += name[pos] == '#' ? 1 : -1;
    ++pos;
  }
  // The octave is exactly one digit, 0 to 9, with nothing after it; "C" and "C10" both fail.
  if (pos >= name.size() || name.size() - pos > 1 ||
      !std::isdigit(static_cast<unsigned char>(name[pos]))) {
    return fail(error, bad);
  }
  const int octave = name[pos] - '0';
  const int midi = 12 * (octave + 1) + semitone;  // A4 = 69
  // Each semitone multiplies by the twelfth root of 2. C5 is 12 * 6 + 0 = 72, three above A4, so
  // about 523.25 Hz.
  freq = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return true;
}

bool synth_tune(const json& t, int sample_rate, std::vector<int16_t>& out, std::string& error) {
  if (!t.is_object()) return fail(error, "tune: expected an object");
  if (!check_keys(t, "tune", recipe_kind_keys("tune"), error)) {
    return false;
  }
  const auto notes = t.find("notes");
  if (notes == t.end()) return fail(error, "tune: 'notes' is missing");
  if (!notes->is_array() || notes->empty()) {
    return fail(error, "tune: 'notes' must be a non-empty list like [\"C5:0.25\"]");
  }
  Voice voice;
  if (!read_voice(t, "tune", true, voice, error)) return false;

  struct Note {
    double freq;
    double seconds;
  };
  // All notes are parsed and their total checked before any is rendered, so the length limit holds
  // before samples are allocated.
  std::vector<Note> parsed;
  double total = 0;
  for (const json& n : *notes) {
    Note note{};
    if (!parse_note(n, note.freq, note.seconds, error)) return false;
    parsed.push_back(note);
    total += note.seconds;
  }
  if (total > kLongestClip) {
    return fail(error, "tune: the notes last " + std::to_string(static_cast<long long>(total)) +
                           " seconds, longer than " +
                           std::to_string(static_cast<int>(kLongestClip)) + " seconds");
  }
  // Note boundaries are rounded from the running time, so lengths never drift.
  double start = 0;
  for (const Note& note : parsed) {
    // At 22050 Hz four notes of 0.125 s get 2756, 2757, 2756 and 2756 samples, 11025 in all;
    // rounding each alone would give 11024.
    const size_t first = samples_for(start, sample_rate);
    start += note.seconds;
    const size_t n = samples_for(start, sample_rate) - first;
    // Rests need their own branch: at frequency 0 the phase would stay at 0, where a square wave
    // is 1, not silence.
    if (note.freq == 0) {
      out.insert(out.end(), n, int16_t{0});
    } else {
      render_wave(out, voice, note.freq, note.freq, n, sample_rate);
    }
  }
  return true;
}

}  // namespace

// synthesise compares kinds with its own literals, so a new kind must be added there as well as
// here.
const std::vector<std::string>& recipe_keys() {
  static const std::vector<std::string> keys = {"tone", "noise", "tune", "file", "loop"};
  return keys;
}

const std::vector<std::string>& recipe_kind_keys(const std::string& kind) {
  static const std::vector<std::string> tone = {"freq",   "duration", "wave",
                                                "attack", "release",  "volume"};
  static const std::vector<std::string> noise = {"duration", "attack", "release", "volume",
                                                 "lowpass"};
  static const std::vector<std::string> tune = {"notes", "wave", "attack", "release", "volume"};
  static const std::vector<std::string> none;
  // Any other kind, "file" included, gets the empty list. Noise lists no wave, in step with
  // synth_noise calling read_voice without one.
  return kind == "tone" ? tone : kind == "noise" ? noise : kind == "tune" ? tune : none;
}

std::vector<int16_t> synthesise(const json& recipe, int sample_rate, std::string& error) {
  // Callers must judge success by error being empty, not by the samples: a valid file recipe, or a
  // clip too short for one sample, also returns none.
  error.clear();
  std::vector<int16_t> out;
  if (sample_rate <= 0) {
    error = "sound: the sample rate must be positive";
    return out;
  }
  if (!recipe.is_object()) {
    error = "sound: a recipe must be an object, got " + shortened_json(recipe);
    return out;
  }
  if (recipe.contains("loop") && !recipe["loop"].is_boolean()) {
    error = "sound: 'loop' must be true or false";
    return out;
  }
  const json* body = nullptr;
  std::string kind;
  for (const auto& item : recipe.items()) {
    if (item.key() == "loop") continue;
    if (item.key() != "tone" && item.key() != "noise" && item.key() != "tune" &&
        item.key() != "file") {
      error = "sound: unknown kind " + quote(item.key()) + " (expected tone, noise, tune or file)";
      return out;
    }
    if (body != nullptr) {
      error =
          "sound: a recipe has one kind, found both " + quote(kind) + " and " + quote(item.key());
      return out;
    }
    // Points into recipe itself, which stays unchanged during the call, so nothing is copied.
    body = &item.value();
    kind = item.key();
  }
  if (body == nullptr) {
    error = "sound: the recipe names no kind (expected tone, noise, tune or file)";
    return out;
  }

  bool ok = false;
  if (kind == "tone") {
    ok = synth_tone(*body, sample_rate, out, error);
  } else if (kind == "noise") {
    ok = synth_noise(*body, sample_rate, out, error);
  } else if (kind == "tune") {
    ok = synth_tune(*body, sample_rate, out, error);
  } else {
    // Only the path's form is checked; no file is opened and out stays empty.
    ok = (body->is_string() && !body->get<std::string>().empty()) ||
         fail(error, "file: expected a path such as \"sounds/x.wav\"");
  }
  if (!ok) out.clear();
  return out;
}

bool is_looping(const json& recipe) {
  // Malformed input simply means no loop here; synthesise is what reports a "loop" that is not a
  // boolean.
  if (!recipe.is_object()) return false;
  const auto it = recipe.find("loop");
  return it != recipe.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace stage
