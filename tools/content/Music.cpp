/*
 * Turns a score in text into MP3 bytes. Planning only reads the text, which is also the job's
 * whole input. The job parses it into tracks of notes measured in beats, perform converts beats to
 * seconds and plays them on a Synthesizer, and encodeMp3 compresses the two channels. A mistake in
 * a score therefore shows when the job runs, not while planning.
 */
#include "content/Music.h"

#include <lame/lame.h>

#include <cmath>
#include <mutex>

#include "base/NumberText.h"
#include "base/StringUtil.h"
#include "content/Owned.h"
#include "content/Synthesizer.h"

namespace zumel::content {
namespace {

struct Note {
  double frequency, beat, beats;
};

// While parsing, beats is where the next note starts; afterwards it is the length after which the
// track repeats. noteLength carries over from word to word and from line to line of the same
// voice.
struct Track {
  Synthesizer::Voice voice;
  std::vector<Note> notes;
  double beats = 0;
  double noteLength = 1;
};

struct Score {
  double tempo = 120;
  bool loops = false;
  std::vector<Track> tracks;
};

// Text that is no number counts as 0 and is refused like one.
double positive(std::string_view text) {
  const double number = parseNumber(text).value_or(0);
  if (number <= 0) throw ContentError("no positive number: " + std::string(text));
  return number;
}

// Of a pitch such as "A4", "F#3" or "Bb2".
double frequency(const std::string& pitch) {
  if (!TextPattern("^[A-G][#b]?%d$").find(pitch)) throw ContentError("no note: " + pitch);
  // A letter's place in the string is its semitone above C, with blanks for the black keys. "A4"
  // gives 9 + 48 = 57 and so 440 Hz; "Bb2" gives 11 - 1 + 24 = 34.
  const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(pitch[0])) +
                       (pitch[1] == '#') - (pitch[1] == 'b') + 12 * (pitch.back() - '0');
  constexpr int concertA = 57;
  return 440 * std::exp2((semitone - concertA) / 12.0);
}

// The notes of a chord start together, and time moves on once: "C4+E4+G4:2" adds three notes and
// two beats. A rest only moves time on.
void addNotes(Track& track, const std::string& word) {
  const std::vector<std::string> parts = splitFirst(word, ":");
  if (parts.size() > 1) track.noteLength = positive(parts[1]);
  for (const std::string& pitch : split(parts.at(0), "%+")) {
    if (pitch != "r") track.notes.push_back({frequency(pitch), track.beats, track.noteLength});
  }
  track.beats += track.noteLength;
}

// The tempo holds for the whole score, and the last one given counts. A "tempo" or "voice" line
// with the wrong number of words is taken for notes and fails as such.
Score parseScore(const std::string& text) {
  Score score;
  for (const std::string& line : split(text, "\n")) {
    const std::vector<std::string> words = split(line, "[%s|]+");
    if (words.empty() || line.starts_with('#')) continue;
    if (words[0] == "tempo" && words.size() == 2) {
      score.tempo = positive(words[1]);
    } else if (words[0] == "loop") {
      score.loops = true;
    } else if (words[0] == "voice" && words.size() == 4) {
      score.tracks.push_back({{Synthesizer::instrument(words[1]), positive(words[2]),
                               parseNumber(words[3]).value_or(0)}});
    } else if (score.tracks.empty()) {
      throw ContentError("notes before any voice: " + line);
    } else {
      for (const std::string& word : words) addNotes(score.tracks.back(), word);
    }
  }
  return score;
}

Synthesizer::Channels perform(const Score& score) {
  double beats = 0;
  for (const Track& track : score.tracks) beats = std::max(beats, track.beats);
  if (beats == 0) throw ContentError("no notes");

  const double beat = 60 / score.tempo;
  Synthesizer synthesizer(beats * beat);
  for (const Track& track : score.tracks) {
    for (const Note& note : track.notes) {
      // A 4-beat track under a 16-beat one plays its note at beat 1 again at 5, 9 and 13. Only the
      // start is held against the end, so a last note may ring past it. Any track with notes has
      // beats above 0, so the loop moves on.
      for (double at = note.beat; at < beats; at += track.beats) {
        synthesizer.play(track.voice, note.frequency, at * beat, note.beats * beat);
      }
    }
  }
  return std::move(synthesizer).finish(score.loops);
}

std::string encodeMp3(const Synthesizer::Channels& channels) {
  static std::mutex sharedTables;  // LAME fills static tables as it starts.
  // Held for the start only, so that several jobs can encode at once.
  std::unique_lock starting(sharedTables);
  const auto lame = owned(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), Synthesizer::sampleRate);
  lame_set_brate(lame.get(), 96);
  lame_set_quality(lame.get(), 7);
  lame_set_bWriteVbrTag(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw ContentError("cannot start the MP3 encoder");
  starting.unlock();

  const int count = static_cast<int>(channels[0].size());
  const int room = count * 5 / 4 + 2 * 7200;  // The encoder's documented worst case.
  std::vector<unsigned char> bytes(room);
  const int size = lame_encode_buffer_ieee_float(lame.get(), channels[0].data(), channels[1].data(),
                                                 count, bytes.data(), room);
  // A negative size is an error code and must not be used as an index, so the flush is skipped and
  // the code passed on.
  const int rest = size < 0 ? size : lame_encode_flush(lame.get(), &bytes[size], room - size);
  if (rest < 0) throw ContentError("cannot encode MP3");
  return {bytes.begin(), bytes.begin() + size + rest};
}

}  // namespace

void planMusic(Plan& plan) {
  for (const fs::path& file : plan.list("res", ".notes")) {
    const std::string notes = plan.read(file);
    plan.add(fs::path(file).replace_extension(".mp3"), notes,
             [notes] { return encodeMp3(perform(parseScore(notes))); });
  }
}

}  // namespace zumel::content
