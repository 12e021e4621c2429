// The screen kit's hot paths: catalogue thumbnails decoded small, pictures
// drawn from the cache, and the copy of a whole back buffer to the screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/pictures.h"
#include "tools/artgen/jpeg_writer.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

void ensureApp() {
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "kit_bench";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// A picture in the manner of the generated art: a soft gradient with
// shapes, outlines and lettering on it.
QImage testPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(40, 70, 140));
    sky.setColorAt(1, QColor(230, 200, 160));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        const int r = 6 + (i * 37) % (width / 3 + 1);
        p.setBrush(QColor((i * 70) % 256, (i * 130) % 256, (i * 50 + 90) % 256));
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(QPoint((i * 97) % width, (i * 61) % height), r, r * 2 / 3);
    }
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Velmora Korrathon"));
    return image;
}

QByteArray testJpeg(int width, int height) {
    ensureApp();
    return artgen::encodeJpeg(testPicture(width, height));
}

// A game root in the temporary folder holding one picture.
struct PictureRoot {
    PictureRoot(int width, int height) {
        root = fs::temp_directory_path() / ("vk-kit-bench-" + std::to_string(::getpid()));
        fs::create_directories(root / "SLI" / "SCR" / "FULL");
        const QByteArray bytes = testJpeg(width, height);
        std::ofstream(root / "SLI" / "SCR" / "FULL" / "NEBO1.JPG", std::ios::binary)
            .write(bytes.constData(), bytes.size());
        savedRoot = rootPath;
        rootPath = root.string();
        gamepath::clearCache();
        pictures::clearCache();
    }
    ~PictureRoot() {
        rootPath = savedRoot;
        gamepath::clearCache();
        pictures::clearCache();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    std::string savedRoot;
};

constexpr const char* PicturePath = "\\SLI\\SCR\\FULL\\NEBO1.JPG";

}  // namespace

// A catalogue picture (100 x 100) or a background (800 x 600) made into a
// small thumbnail: decoded at 1/8 by the decoder itself ...
static void BM_ThumbnailDecodeEighth(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const QByteArray jpeg = testJpeg(side, side == 800 ? 600 : side);
    for (auto _ : state) {
        QImage small = pictures::decode(jpeg, pictures::JpegScale::Eighth);
        benchmark::DoNotOptimize(small.constBits());
    }
}
BENCHMARK(BM_ThumbnailDecodeEighth)->Arg(100)->Arg(800);

// ... versus decoded whole and then scaled down to the same size.
static void BM_ThumbnailDecodeFullThenScale(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const QByteArray jpeg = testJpeg(side, side == 800 ? 600 : side);
    for (auto _ : state) {
        const QImage full = pictures::decode(jpeg, pictures::JpegScale::Full);
        QImage small = full.scaled(pictures::scaledLength(full.width(), pictures::JpegScale::Eighth),
                                   pictures::scaledLength(full.height(), pictures::JpegScale::Eighth),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(small.constBits());
    }
}
BENCHMARK(BM_ThumbnailDecodeFullThenScale)->Arg(100)->Arg(800);

// A dialog background (364 x 288) drawn by game path: from the cache ...
static void BM_PictureDrawCached(benchmark::State& state) {
    PictureRoot root(364, 288);
    QImage target(800, 600, QImage::Format_RGB32);
    Canvas canvas(target);
    canvas.drawPicture(0, 0, PicturePath);  // fills the cache
    for (auto _ : state) {
        canvas.drawPicture(218, 191, PicturePath);
        canvas.flush();
    }
}
BENCHMARK(BM_PictureDrawCached);

// ... versus read and decoded from its file every time.
static void BM_PictureDrawDecoded(benchmark::State& state) {
    PictureRoot root(364, 288);
    QImage target(800, 600, QImage::Format_RGB32);
    Canvas canvas(target);
    for (auto _ : state) {
        const pictures::LoadResult picture =
            pictures::load(PicturePath, pictures::JpegScale::Full, pictures::CacheUse::Bypass);
        canvas.draw(218, 191, picture.image);
        canvas.flush();
    }
}
BENCHMARK(BM_PictureDrawDecoded);

// A full page: the 800 x 600 back buffer copied out as a form's paint does.
static void BM_BackBufferCopy800x600(benchmark::State& state) {
    ensureApp();
    const QImage buffer = testPicture(800, 600);
    QImage screen(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&screen);
        p.drawImage(QPoint(0, 0), buffer, buffer.rect());
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.SetBytesProcessed(state.iterations() * buffer.sizeInBytes());
}
BENCHMARK(BM_BackBufferCopy800x600);
