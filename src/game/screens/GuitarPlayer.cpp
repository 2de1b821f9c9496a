#include "game/screens/GuitarPlayer.h"

#include "engine/scene/AudioSource.h"
#include "engine/scene/FieldReader.h"

namespace tevik {

void GuitarPlayer::ReadFields(FieldReader& fields) {
    fields.Read("currentSong", currentSong);
    fields.Read("song1", song1);
    fields.Read("song2", song2);
    fields.Refs("notesInOrder", notesInOrder);
    fields.Refs("notesInOrder2", notesInOrder2);
    fields.Read("order", order);
}

const std::vector<AudioSource*>* GuitarPlayer::SelectedNotes() const {
    if (currentSong == song1) return &notesInOrder;
    if (currentSong == song2) return &notesInOrder2;
    return nullptr;
}

void GuitarPlayer::PickANote() {
    const auto* notes = SelectedNotes();
    // A song without notes would have no "last note" to stop; it plays nothing instead.
    if (notes && !notes->empty()) {
        const int count = static_cast<int>(notes->size());
        // order may run past the end while no song matched; the song then starts over.
        if (order >= count || order < 0) {
            order = 0;
            notes->back()->Stop();
        } else if (order == 0) {
            notes->back()->Stop();
        } else {
            (*notes)[static_cast<std::size_t>(order - 1)]->Stop();
        }
        (*notes)[static_cast<std::size_t>(order)]->Play();
    }
    ++order;
}

void GuitarPlayer::ChangeSong() {
    if (currentSong == song1)
        currentSong = song2;
    else if (currentSong == song2)
        currentSong = song1;
    for (AudioSource* note : notesInOrder)
        note->Stop();
    for (AudioSource* note : notesInOrder2)
        note->Stop();
    order = 0;
}

} // namespace tevik
