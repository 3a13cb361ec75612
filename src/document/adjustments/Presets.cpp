#include "document/adjustments/Presets.h"

#include "settings/Locations.h"
#include "settings/SettingsXML.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Nirax::Document {

using namespace DataStorage;

namespace {

constexpr float tolerance = 1e-6f;

/// A stored double as the float that it is kept as; beyond the floats' range an infinity (NaN stays NaN).
float narrowed(double v) {
    constexpr double largest = std::numeric_limits<float>::max();
    return v > largest    ? std::numeric_limits<float>::infinity()
           : v < -largest ? -std::numeric_limits<float>::infinity()
                          : float(v);
}

bool inUnit(float v) {
    return v >= 0 && v <= 1;
}

/// The indices, from 0 and in order, of the elements of the array that the file really holds, before the array is
/// begun. Its stored size is only an upper bound: a file may leave gaps, or claim far more than it has.
std::vector<int> heldElements(ISettings& settings, const QString& array) {
    std::vector<int> indices;
    const SettingsGroup group(settings, array);
    for (const QString& name : settings.childGroups()) {
        bool number = false;
        if (const int index = name.toInt(&number); number && index >= 1)
            indices.push_back(index - 1);
    }
    std::ranges::sort(indices);
    return indices;
}

} // namespace

// Channel records

LevelsPresetTraits::Read LevelsPresetTraits::ReadChannel(ISettings& settings, Param& param) {
    // Each value is judged as it is kept, a float: a gamma too small for one would be 0, which no preset may hold.
    // The levels panel offers gammas up to 10 itself: 10 is taken.
    const auto read = [&settings](const char* key) { return narrowed(settings.value(key, 0.0).toDouble()); };
    const float srcDark = read("SrcDark"), srcLight = read("SrcLight");
    const float dstDark = read("DstDark"), dstLight = read("DstLight");
    const float gamma = read("Gamma");
    if (!inUnit(srcDark) || !inUnit(srcLight) || !inUnit(dstDark) || !inUnit(dstLight) || !(gamma > 0 && gamma <= 10))
        return Read::End;
    const LevelsParam levels{srcDark, srcLight, gamma, dstDark, dstLight};
    if (levels.isIdentity())
        return Read::Skip;
    param = levels;
    return Read::Take;
}

void LevelsPresetTraits::WriteChannel(ISettings& settings, const Param& param) {
    settings.setValue("SrcDark", double(param.SrcDark));
    settings.setValue("SrcLight", double(param.SrcLight));
    settings.setValue("DstDark", double(param.DstDark));
    settings.setValue("DstLight", double(param.DstLight));
    settings.setValue("Gamma", double(param.Gamma));
}

CurvesPresetTraits::Read CurvesPresetTraits::ReadChannel(ISettings& settings, Param& param) {
    CurvesParam read;
    read.splineMode = settings.value("SplineMode", true).toBool();
    // Only the elements the file holds are read, whatever size it claims; a value missing from one of them reads as 0
    // and is judged like any other.
    const std::vector<int> heldPoints = heldElements(settings, QStringLiteral("Points"));
    const int points = settings.beginReadArray("Points");
    for (const int i : heldPoints) {
        if (i >= points)
            break;
        settings.setArrayIndex(i);
        const float x = narrowed(settings.value("X", 0.0).toDouble()),
                    y = narrowed(settings.value("Y", 0.0).toDouble());
        if (!inUnit(x) || !inUnit(y) || (!read.points.empty() && !(x > read.points.back().x)))
            break;
        read.points.push_back({x, y});
    }
    settings.endArray();
    const std::vector<int> heldSamples = heldElements(settings, QStringLiteral("Curves"));
    const int samples = settings.beginReadArray("Curves");
    for (const int i : heldSamples) {
        if (i >= samples)
            break;
        settings.setArrayIndex(i);
        const float m = narrowed(settings.value("M", 0.0).toDouble());
        if (!inUnit(m))
            break;
        read.curve.push_back(m);
    }
    settings.endArray();
    const bool diagonal = read.points.size() == 2 && read.isIdentity();
    if (read.splineMode ? (read.points.size() < 3 && (read.points.size() != 2 || diagonal)) : read.curve.empty())
        return Read::Skip;
    param = read;
    return Read::Take;
}

void CurvesPresetTraits::WriteChannel(ISettings& settings, const Param& param) {
    settings.setValue("SplineMode", param.splineMode);
    if (!param.points.empty()) {
        settings.beginWriteArray("Points", int(param.points.size()));
        for (int i = 0; i < int(param.points.size()); ++i) {
            settings.setArrayIndex(i);
            settings.setValue("X", double(param.points[i].x));
            settings.setValue("Y", double(param.points[i].y));
        }
        settings.endArray();
    }
    if (!param.curve.empty()) {
        settings.beginWriteArray("Curves", int(param.curve.size()));
        for (int i = 0; i < int(param.curve.size()); ++i) {
            settings.setArrayIndex(i);
            settings.setValue("M", double(param.curve[i]));
        }
        settings.endArray();
    }
}

// The store

template <class Traits>
void tPresetStore<Traits>::Preset::Load(ISettings& settings) {
    colorSpace = ColorSpace(settings.value("ColorSpace", 0).toInt());
    if (colorSpace == ColorSpace::None)
        return;
    const SettingsGroup channels(settings, "Channels");
    for (const QString& name : settings.childGroups()) {
        const Channel channel = channelId(name.toLatin1().toStdString());
        if (channel != Channel::None && ChannelSet{channel}.incompleteColorSpace() != colorSpace)
            continue;
        const SettingsGroup group(settings, name);
        Param param = params.count(channel) ? params[channel] : Param();
        const typename Traits::Read read = Traits::ReadChannel(settings, param);
        if (read == Traits::Read::End)
            break;
        if (read == Traits::Read::Take)
            params[channel] = param;
    }
}

template <class Traits>
void tPresetStore<Traits>::Preset::Save(ISettings& settings) const {
    settings.setValue("ColorSpace", int(colorSpace));
    const SettingsGroup channels(settings, "Channels");
    for (const auto& [channel, param] : params) {
        const SettingsGroup group(settings, QString::fromLatin1(channelName(channel)));
        Traits::WriteChannel(settings, param);
    }
}

template <class Traits>
tPresetStore<Traits>::tPresetStore() : tPresetStore(Locations::userAppDataFolder() + QLatin1String(Traits::fileName)) {}

template <class Traits>
tPresetStore<Traits>::tPresetStore(const QString& path) : m_path(path) {
    Load();
}

template <class Traits>
tPresetStore<Traits>::~tPresetStore() {
    if (m_modified)
        Save();
}

template <class Traits>
void tPresetStore<Traits>::Load() {
    SettingsXML settings(m_path);
    if (settings.status() != QSettings::NoError)
        return;
    const SettingsGroup group(settings, Traits::group);
    const QString array = QStringLiteral("presets");
    const std::vector<int> elements = heldElements(settings, array);
    const int count = settings.beginReadArray(array);
    for (const int i : elements) {
        if (i >= count)
            break;
        settings.setArrayIndex(i);
        const QString name = settings.value("Name").toString();
        if (name.isEmpty())
            continue;
        SmartPtr<Preset> preset(new Preset);
        preset->Load(settings);
        if (preset->isValid())
            m_presets.try_emplace(name, preset); // the first of equal names wins
    }
    settings.endArray();
}

template <class Traits>
bool tPresetStore<Traits>::Save() {
    SettingsXML settings(m_path);
    if (!settings.isWritable())
        return false;
    // What an earlier save left (removed presets, channels a preset no longer has) goes first.
    settings.remove(Traits::group);
    {
        const SettingsGroup group(settings, Traits::group);
        if (!m_presets.empty()) {
            settings.beginWriteArray("presets", int(m_presets.size()));
            int index = 0;
            for (const auto& [name, preset] : m_presets) {
                settings.setArrayIndex(index++);
                if (!preset->isValid())
                    continue;
                settings.setValue("Name", name);
                preset->Save(settings);
            }
            settings.endArray();
        }
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    m_modified = false;
    return true;
}

template <class Traits>
QString tPresetStore<Traits>::GenPresetName() {
    for (;;) {
        const QString name = QStringLiteral("Custom%1").arg(m_counter++);
        if (!m_presets.count(name))
            return name;
    }
}

// The change is announced after the lock is let go: a slot may read the store, or change it.
template <class Traits>
void tPresetStore<Traits>::Add(const QString& name, const SmartPtr<Preset>& preset) {
    {
        const QMutexLocker locker(&lock());
        m_presets[name] = preset;
        m_modified = true;
    }
    emit changed(name, Added);
}

template <class Traits>
void tPresetStore<Traits>::Remove(const QString& name) {
    {
        const QMutexLocker locker(&lock());
        if (m_presets.erase(name) == 0)
            return;
        m_modified = true;
    }
    emit changed(name, Removed);
}

template <class Traits>
QMutex& tPresetStore<Traits>::lock() {
    static QMutex mutex;
    return mutex;
}

template <class Traits>
SmartPtr<tPresetStore<Traits>>& tPresetStore<Traits>::shared() {
    static SmartPtr<tPresetStore> store;
    return store;
}

template <class Traits>
SmartPtr<tPresetStore<Traits>> tPresetStore<Traits>::Acquire() {
    const QMutexLocker locker(&lock());
    if (!shared())
        shared() = SmartPtr<tPresetStore>(new tPresetStore);
    return shared();
}

template <class Traits>
void tPresetStore<Traits>::Release(SmartPtr<tPresetStore>& store) {
    SmartPtr<tPresetStore> last;
    {
        const QMutexLocker locker(&lock());
        store = SmartPtr<tPresetStore>();
        if (shared() && shared()->refCount() == 1)
            std::swap(last, shared());
    }
    // The store writes its file as it goes, outside the lock.
}

template class tPresetStore<LevelsPresetTraits>;
template class tPresetStore<CurvesPresetTraits>;

// Auto levels

bool AutoLevelsParam::operator==(const AutoLevelsParam& other) const {
    return algorithm == other.algorithm && std::fabs(shadowsClip - other.shadowsClip) <= tolerance
           && std::fabs(highlightsClip - other.highlightsClip) <= tolerance;
}

void AutoLevelsParam::ToParams(const ChannelSet& channels, const std::vector<HistogramData::Statistic>& statistics,
                               LevelsParams& params) const {
    ChannelSet set = channels;
    const ColorSpace space = channels.incompleteColorSpace();
    if (space == ColorSpace::CMYK)
        set.remove(Channel::Black);
    for (Channel channel : set) {
        const auto found = std::find_if(statistics.begin(), statistics.end(),
                                        [channel](const HistogramData::Statistic& s) { return s.id == channel; });
        if (found == statistics.end())
            continue;
        const std::vector<int>& bins = found->bins;
        const int n = int(bins.size()), total = found->Total();
        LevelsParam& param = params[channel];
        const bool ink = space == ColorSpace::CMYK;
        const unsigned dark = unsigned((ink ? highlightsClip : shadowsClip) * (float(total) * 0.01f));
        const unsigned light = unsigned((ink ? shadowsClip : highlightsClip) * (float(total) * 0.01f));
        int black = 0;
        if (n >= 2) {
            black = n - 1;
            unsigned sum = 0;
            for (int i = 0; i <= n - 2; ++i) {
                sum += unsigned(bins[i]);
                if (sum >= dark) {
                    black = i;
                    break;
                }
            }
        }
        int white = 0;
        unsigned sum = 0;
        for (int i = n - 1; i >= 0; --i) {
            sum += unsigned(bins[i]);
            if (sum >= light) {
                white = i;
                break;
            }
        }
        param.SrcDark = n > 0 ? float(black) / float(n) : 0;
        param.SrcLight = n > 0 ? float(white) / float(n) : 1;
        param.Gamma = 1;
        param.DstDark = 0;
        param.DstLight = 1;
    }
    if (algorithm == 2)
        return;
    const auto weighted = [&](Channel a, Channel b, Channel c, bool inverted, float LevelsParam::*point) {
        const double wa = double(0.3f), wb = 0.59, wc = 0.11;
        const auto value = [&](Channel channel) {
            const double v = params[channel].*point;
            return inverted ? 1 - v : v;
        };
        const double sum = wa * value(a) + wb * value(b) + wc * value(c);
        return float(inverted ? 1 - sum : sum);
    };
    if (space == ColorSpace::RGB || space == ColorSpace::CMYK) {
        const bool ink = space == ColorSpace::CMYK;
        const Channel a = ink ? Channel::Cyan : Channel::Red, b = ink ? Channel::Magenta : Channel::Green,
                      c = ink ? Channel::Yellow : Channel::Blue;
        const float low = weighted(a, b, c, ink, &LevelsParam::SrcDark);
        const float high = weighted(a, b, c, ink, &LevelsParam::SrcLight);
        for (Channel channel : set) {
            params[channel].SrcDark = low;
            params[channel].SrcLight = high;
        }
    } else if (space == ColorSpace::Lab) {
        for (Channel channel : {Channel::A, Channel::B}) {
            params[channel].SrcDark = 0;
            params[channel].SrcLight = 1;
        }
    }
}

void AutoLevelsParam::SaveParameters(ISettings& settings, const AutoLevelsParam& param) {
    const SettingsGroup group(settings, "Auto");
    settings.setValue("Algorithm", param.algorithm);
    settings.setValue("ShadowsClip", double(param.shadowsClip));
    settings.setValue("HighlightsClip", double(param.highlightsClip));
}

void AutoLevelsParam::RestoreParameters(ISettings& settings, AutoLevelsParam& param) {
    const SettingsGroup group(settings, "Auto");
    param.algorithm = settings.value("Algorithm", 2).toInt();
    param.shadowsClip = float(settings.value("ShadowsClip", 0.1).toDouble());
    param.highlightsClip = float(settings.value("HighlightsClip", 0.1).toDouble());
}

} // namespace Nirax::Document
