// The named presets of Levels and Curves: one store a kind, read from the user's data folder when it is made and
// written back when it goes, if anything changed. The open panels of a kind share one store and hear of each preset
// added, replaced or removed.
#pragma once

#include "document/adjustments/Histogram.h"
#include "document/adjustments/LevelsCurves.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <map>

namespace Nirax {
class ISettings;
}

namespace Nirax::Document {

class PresetsBase : public QObject, public RefCounted<MultiThreadedLocks> {
    Q_OBJECT

public:
    enum eAction : int { Added = 0, Removed = 1 };

signals:
    /// A preset of that name was added or replaced (0), or removed (1).
    void changed(const QString& name, int action);
};

/// A store of presets whose channel records the Traits read and write:
///
///     using Param = ...;
///     static constexpr const char* fileName, *group;
///     enum class Read { Take, Skip, End };
///     static Read ReadChannel(ISettings&, Param&);  // inside the channel's group
///     static void WriteChannel(ISettings&, const Param&);
template <class Traits>
class tPresetStore : public PresetsBase {
public:
    using Param = typename Traits::Param;

    class Preset : public RefCounted<MultiThreadedLocks> {
    public:
        DataStorage::ColorSpace colorSpace = DataStorage::ColorSpace::None;
        std::map<DataStorage::Channel, Param> params;

        bool isValid() const { return !params.empty(); }
        /// From one array element of the file.
        void Load(ISettings& settings);
        void Save(ISettings& settings) const;
    };
    using Presets = std::map<QString, SmartPtr<Preset>>;

    /// The store of the file in the user's data folder.
    tPresetStore();
    /// The store of another file.
    explicit tPresetStore(const QString& path);
    ~tPresetStore() override;

    const Presets& presets() const { return m_presets; }
    bool isModified() const { return m_modified; }
    const QString& path() const { return m_path; }

    void Load();
    /// False, with the store still modified, when the file cannot be written.
    bool Save();
    /// "Custom" and a number that no stored preset has, never the same twice from one store.
    QString GenPresetName();
    void Add(const QString& name, const SmartPtr<Preset>& preset);
    void Remove(const QString& name);

    /// The store that the open panels share, made (and read) by the first that asks.
    static SmartPtr<tPresetStore> Acquire();
    /// Drops the caller's reference; the last one releases the shared store, which then writes its file.
    static void Release(SmartPtr<tPresetStore>& store);

private:
    static QMutex& lock();
    static SmartPtr<tPresetStore>& shared();

    QString m_path;
    Presets m_presets;
    bool m_modified = false;
    int m_counter = 1;
};

struct LevelsPresetTraits;
struct CurvesPresetTraits;
using LevelsPresets = tPresetStore<LevelsPresetTraits>;
using CurvesPresets = tPresetStore<CurvesPresetTraits>;

struct LevelsPresetTraits {
    using Param = DataStorage::LevelsParam;
    static constexpr const char* fileName = "/levels.presets";
    static constexpr const char* group = "LevelsPreset";
    enum class Read { Take, Skip, End };
    static Read ReadChannel(ISettings& settings, Param& param);
    static void WriteChannel(ISettings& settings, const Param& param);
};

struct CurvesPresetTraits {
    using Param = DataStorage::CurvesParam;
    static constexpr const char* fileName = "/curves.presets";
    static constexpr const char* group = "CurvesPreset";
    enum class Read { Take, Skip, End };
    static Read ReadChannel(ISettings& settings, Param& param);
    static void WriteChannel(ISettings& settings, const Param& param);
};

extern template class tPresetStore<LevelsPresetTraits>;
extern template class tPresetStore<CurvesPresetTraits>;

/// The options of auto levels: which points to clip and how far.
struct AutoLevelsParam {
    int algorithm = 1;           // 1 one pair of points for all colour channels, 2 a pair each; 0 not read yet
    float shadowsClip = 0.1f;    // percent of the samples
    float highlightsClip = 0.1f; // percent of the samples
    bool reserved = false;

    bool operator==(const AutoLevelsParam& other) const;
    /// Sets the input points of the colour channels from their statistics.
    void ToParams(const DataStorage::ChannelSet& channels,
                  const std::vector<DataStorage::HistogramData::Statistic>& statistics,
                  DataStorage::LevelsParams& params) const;

    /// In the group "Auto" of the store; the algorithm reads as 2 when absent.
    static void SaveParameters(ISettings& settings, const AutoLevelsParam& param);
    static void RestoreParameters(ISettings& settings, AutoLevelsParam& param);
};

} // namespace Nirax::Document
