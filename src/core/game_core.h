#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "board/game.h"
#include "board/press.h"
#include "core/drawn_position.h"
#include "core/game_files.h"
#include "core/map_names.h"
#include "core/picture_component.h"
#include "core/picture_sizes.h"
#include "core/settings.h"
#include "platform/drawing/image_list.h"
#include "platform/files/line_buffer.h"
#include "platform/pictures/picture_loader.h"
#include "tick/tick_inputs.h"
#include "tick/tick_state.h"

namespace lumera {

// What a tick did: left the frame as it was, or drew on it.
enum class TickResult { skipped, drew };

// How far the starts of a run have come, each step after the one before:
// a start runs its steps in this order, and a later start that stops
// earlier takes nothing back (the settings hold what was read, the map
// names stay, the layout stands).
enum class StartProgress {
    notStarted,
    // A close may write data.ini from here on: the settings hold what this
    // run read from it, or there was nothing there to keep.
    settingsReached,
    // data.ini was read, and the map names with it; later starts keep them.
    settingsRead,
    laidOut,
};

// The random boards' difficulties, as the number of colours each deals.
enum class Difficulty : std::int32_t { easy = 3, medium = 4, hard = 5, veryHard = 6 };

// The game without its window: the game value, the settings, the frame, the
// background picture, the cell textures, the map chooser's names and
// preview and the history text, with the operations that start or change a
// game. Operations throw the game's errors; whoever calls them shows those
// and goes on. It never calls whoever drives it: it returns what happened.
// Runs headless: tests and benchmarks use it directly, and the window
// forwards its events to it, runs its tick on a clock of its own and shows
// its frame.
class GameCore {
public:
    explicit GameCore(GameFiles files);
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // --- seams -------------------------------------------------------------
    // Where the start takes the random seed from: the clock unless set.
    void setSeedSource(std::function<std::uint32_t()> source) { seedSource_ = std::move(source); }
    // How the background picture is read from its file: loadPicture unless set.
    using PictureReader = std::function<Surface(const std::filesystem::path&)>;
    void setBackgroundPictureReader(PictureReader reader) { backgroundPictureReader_ = std::move(reader); }
    // A tick whose inputs are those of the last full tick, which changed
    // none of them, is left out whole (see TickSkipper). Off, every tick
    // runs in full: what the skipping is checked against.
    void setSkipUnchangedTicks(bool skip) { skipUnchangedTicks_ = skip; }

    // --- starting a game ------------------------------------------------------
    // Reads history.txt, config.ini and data.ini, draws the background
    // picture, lays the game out, deals a random board with the colour
    // count in play and loads the textures. A failing step stops it there.
    void start();
    // A restart is a start: every file is read again.
    void restart() { start(); }
    // Deals a board of that many colours and draws a new background
    // picture; the next tick clears the board and the panel to black first.
    void dealRandom(Difficulty difficulty) { dealRandom(static_cast<std::int32_t>(difficulty)); }
    void dealRandom(std::int32_t colourCount);
    // Map `index` of the chooser's names drawn on the preview, or loaded
    // onto the board; both reset the score first.
    void previewMap(int index);
    void loadMap(int index);

    // --- play --------------------------------------------------------------
    // Presses at a pixel of the frame: the left button removes the group
    // there and floats its size up from the pixel, and says what it removed;
    // the right button shows the points it would bring; a release clears them.
    PressOutcome leftPress(std::int32_t x, std::int32_t y);
    void rightPress(std::int32_t x, std::int32_t y);
    void release();
    // One 100 ms tick: settles and draws the board, the messages and the
    // panel on the frame, unless nothing it reads has changed since the last
    // tick that drew. The frame is written here and nowhere else.
    TickResult tick();

    // --- settings --------------------------------------------------------------
    void toggleOption(bool Options::*option);
    // Replaces the ten textures in use by the set's.
    void chooseTextureSet(std::int32_t set);
    // A new background picture from the pictures, unless pictures are off.
    void changeBackgroundPicture();
    // Writes data.ini, unless no start of this run has come as far as
    // reading it: the settings then still hold their defaults, and writing
    // them would replace the player's own.
    void saveSettings() const;

    // --- what the window shows --------------------------------------------------
    const Game& game() const { return game_; }
    const TickState& tickState() const { return tickState_; }
    const RightButtonPreview& rightButtonPreview() const { return rightButtonPreview_; }
    // What the last tick that drew showed, kept until the next one draws.
    const DrawnPosition& drawnPosition() const { return drawn_; }
    // For tests and benchmarks that set up a position.
    Game& game() { return game_; }
    TickState& tickState() { return tickState_; }
    // The number of background pictures config.ini names, as last read.
    std::int32_t pictureCount() const { return pictureCount_; }
    StartProgress startProgress() const { return startProgress_; }
    // Whether a start has read the map names: later starts keep them.
    bool mapListLoaded() const { return startProgress_ >= StartProgress::settingsRead; }
    const Settings& settings() const { return settings_; }
    // False once the start found no picture it could read; pictures stay
    // off for good then.
    bool picturesAvailable() const { return picturesAvailable_; }
    // Whether a start got as far as laying the game out.
    bool laidOut() const { return startProgress_ >= StartProgress::laidOut; }
    const MapNames& mapNames() const { return mapNames_; }
    // history.txt as last read (Windows-1251), and a count of its reads.
    const LineBuffer& history() const { return history_; }
    std::uint64_t historyReads() const { return historyReads_; }
    PictureComponent& frame() { return frame_; }
    PictureComponent& backgroundPicture() { return backgroundPicture_; }
    PictureComponent& mapPreview() { return mapPreview_; }
    // The index of the map the preview was last drawn from (also when a bad
    // cell stopped the drawing), -1 before any.
    int previewedMap() const { return previewedMap_; }
    const ImageList& textures() const { return textures_; }

private:
    void reach(StartProgress step) { startProgress_ = std::max(startProgress_, step); }
    void readMapNames(const LineBuffer& config);
    void seed();
    void loadBackgroundPicture();
    void layOut();
    void loadTextures();
    void addTextureSet();
    LineBuffer readMap(int index) const;
    void clearBoardAndPanel();
    void keepDrawnPosition();

    GameFiles files_;
    Game game_;
    TickState tickState_;
    RightButtonPreview rightButtonPreview_;
    DrawnPosition drawn_;
    std::int32_t pictureCount_ = 0;
    StartProgress startProgress_ = StartProgress::notStarted;
    Settings settings_;
    bool picturesAvailable_ = true;
    MapNames mapNames_;
    LineBuffer history_;
    std::uint64_t historyReads_ = 0;
    PictureComponent frame_{geometry::kDesignPicture.width, geometry::kDesignPicture.height};
    PictureComponent backgroundPicture_{geometry::kDesignPicture.width, geometry::kDesignPicture.height};
    int previewedMap_ = -1;
    PictureComponent mapPreview_{geometry::kDesignPicture.width, geometry::kDesignPicture.height};
    ImageList textures_;
    TickSkipper tickSkipper_;
    bool skipUnchangedTicks_ = true;
    bool clearPending_ = false; // a deal's black clear, for the next tick
    std::function<std::uint32_t()> seedSource_;
    PictureReader backgroundPictureReader_ = loadPicture;
};

} // namespace lumera
