// Preset files, and the one-line form in which the settings keep a preset.
#include "effect/VirnOption.h"
#include "mainwindow/presets/PresetFile.h"
#include "support/Files.h"
#include "support/Sandbox.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

QString written(const QList<BasePreset>& presets) {
    const QString path = Test::scratchPath("written.virn");
    QString error;
    insist(PresetFile::write(path, presets, error), "presets can be written");
    return path;
}

/// In UTF-7, "+25/" is a high surrogate with no low one after it: the file reads, and would not write.
constexpr char halfOfAPair[] = R"(<?xml version="1.0" encoding="UTF7"?><presets><preset name=";">)"
                               R"(<value key="jACv">+25/</value></preset></presets>)";

bool isSame(const BasePreset& a, const BasePreset& b) {
    return a.name == b.name && a.entries == b.entries;
}

void use(const BasePreset& preset) {
    VirnOption option;
    virnOptionFields.readPreset(preset, option);

    QString line;
    preset.saveTo(line);
    BasePreset stored;
    insist(stored.loadFrom(line) && isSame(stored, preset), "an imported preset comes back from the settings");
}

} // namespace

QByteArrayList seeds() {
    BasePreset effect("Neon <&>", 0), other("Other", 0);
    virnOptionFields.writePreset(VirnOption(), effect);
    other.set(17, "A {text}; =of two\nlines");
    return {readFile(written({effect, other})), readFile(written({other}))};
}

/// Files that were once read and could then not be written: they start every run, and are refused.
QByteArrayList samples() {
    return {halfOfAPair, readFile(Test::sourcePath("fuzz/samples/presets/lone-surrogate.virn"))};
}

bool attack(const QByteArray& bytes) {
    BasePreset().loadFrom(QString::fromUtf8(bytes));

    QString error;
    const auto presets = PresetFile::read(asFile("input.virn", bytes), error);
    if (!presets)
        return false;
    std::ranges::for_each(*presets, use);
    const auto again = PresetFile::read(written(*presets), error);
    insist(again && std::ranges::equal(*again, *presets, isSame), "exported presets come back from their file");
    return true;
}

} // namespace Nirax::Fuzz
