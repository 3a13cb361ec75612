// Per-channel lookup tables with a composite entry folded into every channel's table, as Levels and Curves build
// them: one table per channel, built once per change of the parameters and of the sample type, one lookup a sample.
//
// A Traits class tells how a record becomes a table and how a table is read:
//
//     using Param = ...;                                   // key 0 is the composite, 1..12 the colour channels
//     static bool isIdentity(const Param&);
//     template <class T> static std::vector<T> build(const Param&);   // empty for an identity record
//     template <class T> static T lookup(const std::vector<T>&, T v); // integer types; floats interpolate
#pragma once

#include "document/BufferMgr.h"
#include "document/adjustments/PointMaps.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Nirax::Document::Detail {

class ToneTableBase : public RefCounted<SingleThreadedLocks> {
public:
    ~ToneTableBase() override = default;
};

template <class Traits, class T>
class ToneTable : public ToneTableBase {
public:
    /// Fills the entries from the record: none for an identity record.
    void calcLUT() { entries = Traits::template build<T>(param); }

    typename Traits::Param param; // the record it was built from
    std::vector<T> entries;       // the table as the record defines it
    std::vector<T> direct;        // integer types: one entry for every sample value
};

/// The float lookup of both kinds: position v x (n - 1), linear between entries, the last entry from 1 on.
inline float interpolate(const std::vector<float>& table, float v) {
    const int last = int(table.size()) - 1;
    const float p = unitSample(v) * float(last);
    const int i = int(p);
    if (i >= last)
        return table[last];
    return table[i] + (table[i + 1] - table[i]) * (p - float(i));
}

template <class Traits>
class ToneTables : public RefCounted<MultiThreadedLocks> {
public:
    using Param = typename Traits::Param;
    using Params = std::map<DataStorage::Channel, Param>;

    /// Rebuilds the tables unless they were built for these records and this sample type.
    template <class T>
    void update(const Params& params) {
        if (m_type != SampleOf<T>::type || stale<T>(params))
            create<T>(params);
    }

    /// The channels that have a table of their own (the composite aside).
    DataStorage::ChannelSet channels() const {
        DataStorage::ChannelSet set;
        for (const auto& [channel, table] : m_tables)
            if (channel != DataStorage::Channel::None && table)
                set.add(channel);
        return set;
    }

    template <class T>
    const ToneTable<Traits, T>* table(DataStorage::Channel channel) const {
        const auto found = m_tables.find(channel);
        return found == m_tables.end() ? nullptr : static_cast<const ToneTable<Traits, T>*>(found->second.get());
    }

    int builds() const { return m_builds; }

    /// Maps the dirty channels that have a table, and copies the other dirty ones when the planes differ.
    template <class T>
    bool apply(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
               const DataStorage::ChannelsDirty& dirty, DataStorage::ProgressData* progress) const {
        using namespace DataStorage;
        const ChannelSet processed = channels() & dirty.channels();
        copyUnprocessed(source, destination, dirty, dirty.channels() - processed);
        // Each rectangle of a channel's region carries area(rect) / area(region) of that channel's equal share.
        const double share = 1.0 / std::max(1, processed.count());
        for (Channel channel : processed) {
            const ChannelPair pair = channelPair(source, destination, channel);
            const ToneTable<Traits, T>* lut = table<T>(channel);
            if (!pair || pair.to->type() != SampleOf<T>::type)
                continue;
            const IRegion& region = dirty[channel];
            for (const IRect& rect : region) {
                // Like the tile drivers, a stopped evaluation starts nothing, not even its first tile.
                if (stopRequested(progress))
                    return false;
                nextStep(progress, share * areaShare(rect, region));
                if (!tileByTile(IRegion(rect), pair.to->rect(), progress,
                                [&](const IRegion& piece, DataStorage::ProgressData* steps) {
                                    return mapRect<T>(*pair.from, *pair.to, piece, *lut, steps);
                                }))
                    return false;
            }
        }
        return true;
    }

private:
    /// One lookup a sample over a region, a step a rectangle; floats interpolate between entries. False when the
    /// progress record asks to stop.
    template <class T>
    static bool mapRect(const DataStorage::DataChannel& from, DataStorage::DataChannel& to, const IRegion& region,
                        const ToneTable<Traits, T>& lut, DataStorage::ProgressData* progress) {
        if constexpr (std::is_same_v<T, float>) {
            return mapChannel<T>(
                from, to, region,
                [&lut](const T* in, T* out, int count) {
                    for (int i = 0; i < count; ++i)
                        out[i] = interpolate(lut.entries, in[i]);
                },
                progress);
        } else {
            const T* direct = lut.direct.data();
            return mapChannel<T>(
                from, to, region,
                [direct](const T* in, T* out, int count) {
                    for (int i = 0; i < count; ++i)
                        out[i] = direct[in[i]];
                },
                progress);
        }
    }

    template <class T>
    bool stale(const Params& params) const {
        if (m_tables.size() != params.size())
            return true;
        const ToneTableBase* composite = nullptr;
        for (const auto& [channel, param] : params) {
            const auto found = m_tables.find(channel);
            if (found == m_tables.end() || !found->second)
                return true;
            const auto* table = static_cast<const ToneTable<Traits, T>*>(found->second.get());
            if (channel == DataStorage::Channel::None)
                composite = table;
            else if (Traits::isIdentity(param) && table == composite)
                continue;
            if (!(table->param == param))
                return true;
        }
        return false;
    }

    template <class T>
    void create(const Params& params) {
        m_tables.clear();
        m_type = SampleOf<T>::type;
        ++m_builds;
        SmartPtr<ToneTable<Traits, T>> composite;
        for (const auto& [channel, param] : params) {
            if (Traits::isIdentity(param)) {
                if (composite)
                    m_tables[channel] = composite;
                continue;
            }
            SmartPtr<ToneTable<Traits, T>> table(new ToneTable<Traits, T>);
            table->param = param;
            table->calcLUT();
            if (table->entries.empty())
                continue;
            if (channel == DataStorage::Channel::None) {
                composite = table;
            } else if (composite) {
                for (T& entry : table->entries)
                    entry = lookup<T>(composite->entries, entry);
            }
            m_tables[channel] = table;
        }
        if constexpr (!std::is_same_v<T, float>) {
            for (auto& [channel, base] : m_tables) {
                auto* table = static_cast<ToneTable<Traits, T>*>(base.get());
                if (!table->direct.empty())
                    continue; // the composite under several keys
                table->direct.resize(SampleOf<T>::max + 1);
                for (int v = 0; v <= SampleOf<T>::max; ++v)
                    table->direct[v] = Traits::lookup(table->entries, T(v));
            }
        }
    }

    template <class T>
    static T lookup(const std::vector<T>& table, T v) {
        if constexpr (std::is_same_v<T, float>)
            return interpolate(table, v);
        else
            return Traits::lookup(table, v);
    }

    std::map<DataStorage::Channel, SmartPtr<ToneTableBase>> m_tables;
    DataStorage::ChannelType m_type = DataStorage::ChannelType::None;
    int m_builds = 0;
};

/// The record under `name` in the buffers, brought up to date for `params`, and the run of Apply: the dirty area of
/// the destination's own sample type, inside a nested progress range.
template <class Traits>
void applyToneTables(const char* name, const typename ToneTables<Traits>::Params& params,
                     const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                     const DataStorage::ChannelsDirty& dirty, DataStorage::ProgressData* progress, BufferMgr& buffers) {
    const DataStorage::ProgressDataIsolation range(progress);
    SmartPtr<ToneTables<Traits>> tables = buffers.Get<ToneTables<Traits>>(QString::fromLatin1(name));
    dispatchSampleType(destination.channelType(), [&]<class T>() {
        tables->template update<T>(params);
        tables->template apply<T>(source, destination, dirty, progress);
    });
}

} // namespace Nirax::Document::Detail
