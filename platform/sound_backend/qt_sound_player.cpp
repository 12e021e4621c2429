// The Qt Multimedia sound player, built as a module of its own that the game
// loads when it first needs sound (platform/sound.cpp). Linking Qt Multimedia
// into the game would load it, the audio system's client and its codecs at
// every start, before the first screen, whether or not a sound ever plays.
//
// One QSoundEffect at a time: a new effect gets a new object, which drops the
// old one and with it whatever it still played. The effect belongs to the
// application object, so it goes when the application does.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/sound.h"

namespace {

class QtSoundPlayer final : public SoundPlayer {
public:
    void prepare() override {
        if (QCoreApplication::instance()) (void)QMediaDevices::defaultAudioOutput();
    }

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

}  // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* velmora_sound_player() {
    static QtSoundPlayer player;
    return &player;
}
