#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace tevik {

class AudioSource;

// The guitar in the room: each tap plays the next note of the selected song, and the song can
// be switched between two. The song loops after its last note.
class GuitarPlayer : public Component {
public:
    std::string currentSong;
    std::vector<AudioSource*> notesInOrder;
    std::vector<AudioSource*> notesInOrder2;
    // Index of the next note to play.
    int order = 0;

    void ReadFields(FieldReader& fields) override;

    // Stops the note before and plays the next one of the selected song.
    void PickANote();
    // Switches to the other song and silences every note of both.
    void ChangeSong();

private:
    // The notes of the selected song, or nullptr when currentSong names neither song.
    const std::vector<AudioSource*>* SelectedNotes() const;

    std::string song1;
    std::string song2;
};

} // namespace tevik
