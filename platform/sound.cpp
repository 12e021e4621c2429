#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QPointer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "world/gamepath.h"

namespace {

// One QSoundEffect at a time: a new effect gets a new object, which drops the
// old one and with it whatever it still played. The effect belongs to the
// application object, so it goes when the application does.
class QtSoundPlayer final : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override {
        stop();
        if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull()) return;
        effect_ = new QSoundEffect(QCoreApplication::instance());
        effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        effect_->play();
    }

    void stop() override {
        if (!effect_) return;
        effect_->stop();
        delete effect_.data();
    }

private:
    QPointer<QSoundEffect> effect_;
};

QtSoundPlayer& qtPlayer() {
    static QtSoundPlayer player;
    return player;
}

SoundPlayer* installed = nullptr;

}  // namespace

SoundPlayer& soundPlayer() { return installed ? *installed : static_cast<SoundPlayer&>(qtPlayer()); }

void setSoundPlayer(SoundPlayer* player) { installed = player; }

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
