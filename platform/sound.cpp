#include "platform/sound.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

#include "world/gamepath.h"

namespace {

// The module's one entry: the player it holds for the whole run.
using MakePlayer = SoundPlayer* (*)();
constexpr const char* ModuleName = "velmora_sound";
constexpr const char* EntryName = "velmora_sound_player";

// Stands for the module's player until the module is needed. Nothing plays
// before the first play(), so stop() until then has nothing to stop and
// loads nothing.
class ModulePlayer final : public SoundPlayer {
public:
    void prepare() override {
        if (SoundPlayer* p = backend()) p->prepare();
    }

    void play(const std::filesystem::path& file) override {
        if (SoundPlayer* p = backend()) p->play(file);
    }

    void stop() override {
        if (backend_) backend_->stop();
    }

    bool tried() const { return tried_; }

private:
    // The module sits beside the program. Without an application object
    // there is no sound (as without an audio device), and a later call may
    // try again.
    SoundPlayer* backend() {
        if (tried_) return backend_;
        if (!QCoreApplication::instance()) return nullptr;
        tried_ = true;
        QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ModuleName));
        if (auto make = reinterpret_cast<MakePlayer>(module.resolve(EntryName))) backend_ = make();
        // The QLibrary object goes; the module stays loaded for the run.
        return backend_;
    }

    bool tried_ = false;
    SoundPlayer* backend_ = nullptr;
};

ModulePlayer& modulePlayer() {
    static ModulePlayer player;
    return player;
}

SoundPlayer* installed = nullptr;

}  // namespace

SoundPlayer& soundPlayer() { return installed ? *installed : static_cast<SoundPlayer&>(modulePlayer()); }

void setSoundPlayer(SoundPlayer* player) { installed = player; }

void warmUpSound() { modulePlayer().prepare(); }

bool soundModuleLoaded() { return modulePlayer().tried(); }

void playEffectFile(std::string_view gamePath) {
    SoundPlayer& player = soundPlayer();
    const auto file = gamepath::resolve(gamePath);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        player.stop();
        return;
    }
    player.play(*file);
}
