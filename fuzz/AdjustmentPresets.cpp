// The preset files of Levels and Curves, which the panels read from the user's data folder: the same bytes as each
// kind's file, read, written again and read back.
#include "document/adjustments/Presets.h"
#include "support/Files.h"
#include "support/Sandbox.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

using namespace Document;
using namespace DataStorage;

template <class Store>
void add(Store& store, const QString& name, ColorSpace space, std::map<Channel, typename Store::Param> params) {
    SmartPtr<typename Store::Preset> preset(new typename Store::Preset);
    preset->colorSpace = space;
    preset->params = std::move(params);
    store.Add(name, preset);
}

QByteArray levelsFile() {
    const QString path = Test::scratchPath("seed-levels.presets");
    QFile::remove(path);
    {
        LevelsPresets store(path);
        add(store, "Red", ColorSpace::RGB, {{Channel::Red, {0.1f, 0.9f, 10, 0, 1}}, {Channel::None, {0, 1, 2, 0, 1}}});
        add(store, "Gray", ColorSpace::Gray, {{Channel::Gray, {0, 1, 0.5f, 0.2f, 1}}});
    }
    return readFile(path);
}

QByteArray curvesFile() {
    const QString path = Test::scratchPath("seed-curves.presets");
    QFile::remove(path);
    {
        CurvesPresets store(path);
        add(store, "Bent", ColorSpace::RGB,
            {{Channel::Red, {true, {{0, 0}, {0.5f, 0.8f}, {1, 1}}, {}}}, {Channel::Blue, {false, {}, {0, 0.25f, 1}}}});
        add(store, "Lab", ColorSpace::Lab, {{Channel::None, {true, {{0, 0.1f}, {0.3f, 0.3f}, {1, 0.9f}}, {}}}});
    }
    return readFile(path);
}

template <class Store>
bool readAndWrite(const char* name, const QByteArray& bytes) {
    const Store read(asFile(name, bytes));
    if (read.presets().empty())
        return false;
    const QString copy = Test::scratchPath(QString("copy-") + name);
    QFile::remove(copy);
    {
        Store written(copy);
        for (const auto& [presetName, preset] : read.presets())
            written.Add(presetName, preset);
        insist(written.Save(), "presets that were read can be written");
    }
    const Store again(copy);
    insist(again.presets().size() == read.presets().size(), "written presets read back as many");
    return true;
}

} // namespace

QByteArrayList seeds() {
    return {levelsFile(), curvesFile()};
}

/// A file that once read and would not be written: in UTF-7, "+2J4-" is half of a surrogate pair.
QByteArrayList samples() {
    return {levelsFile().replace("UTF-8", "UTF-7").replace(R"(Name="Gray")", R"(Name="Gray+2J4-")")};
}

bool attack(const QByteArray& bytes) {
    const bool levels = readAndWrite<LevelsPresets>("levels.presets", bytes);
    const bool curves = readAndWrite<CurvesPresets>("curves.presets", bytes);
    return levels || curves;
}

} // namespace Nirax::Fuzz
