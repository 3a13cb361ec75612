// The fields of an option record as a constant table. One row gives a field its default, its range, its place in a
// preset and its place in the host exchange. Any thread.
//
//     inline constexpr OptionTable frameFields{
//         BoolField{"kFOn"_key, &FrameOption::on, false},
//         IntField{"kFWd"_key, &FrameOption::width, 20, {1, 100}},
//     };
#pragma once

#include "settings/BasePreset.h"
#include "settings/HostExchange.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace Nirax {

/// Both ends belong to it.
struct IntRange {
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
};

// A kind of row names its `key` and `member`, and the `fallback` that stands for an absent entry. decode() makes the
// member's value of a stored bool, int or text; encode() goes the other way.

template <class Record>
struct BoolField {
    FourCharCode key;
    bool Record::*member;
    bool fallback;

    bool decode(bool stored) const { return stored; }
    bool encode(bool value) const { return value; }
};

template <class Record>
struct IntField {
    FourCharCode key;
    int Record::*member;
    int fallback;
    IntRange range = {};

    int decode(int stored) const { return std::clamp(stored, range.minimum, range.maximum); }
    int encode(int value) const { return value; }
};

/// How a text is given to a host as bytes.
enum class HostText {
    Utf8,
    EightBit, ///< one byte a character, read as Latin-1
};

/// A value of any type that is stored in a text form.
template <class Record, class Value>
struct TextField {
    FourCharCode key;
    Value Record::*member;
    const char* fallback;
    Value (*decode)(const QString&);
    QString (*encode)(const Value&);
    HostText hostText = HostText::Utf8;
};

template <class Record>
struct StringField {
    FourCharCode key;
    QString Record::*member;
    const char* fallback = "";

    QString decode(const QString& stored) const { return stored; }
    QString encode(const QString& value) const { return value; }
};

template <class Record>
BoolField(FourCharCode, bool Record::*, bool) -> BoolField<Record>;
template <class Record>
IntField(FourCharCode, int Record::*, int, IntRange = {}) -> IntField<Record>;
template <class Record, class Value, class Decode, class Encode>
TextField(FourCharCode, Value Record::*, const char*, Decode, Encode) -> TextField<Record, Value>;
template <class Record, class Value, class Decode, class Encode>
TextField(FourCharCode, Value Record::*, const char*, Decode, Encode, HostText) -> TextField<Record, Value>;

namespace Detail {

void addParam(ptree& tree, FourCharCode key, bool value);
void addParam(ptree& tree, FourCharCode key, int value);
/// A host knows no unsigned numbers: it gets the signed one of the same bits.
void addParam(ptree& tree, FourCharCode key, unsigned value);
void addParam(ptree& tree, FourCharCode key, const QString& value, HostText form = HostText::Utf8);

/// Each throws the tree's error when the node has no value of that type.
void readParam(const ptree& node, bool& value);
void readParam(const ptree& node, int& value);
void readParam(const ptree& node, unsigned& value);
void readParam(const ptree& node, QString& value, HostText form = HostText::Utf8);

} // namespace Detail

/// Everything is written in the order of the rows. Reading gives the fields that are not mentioned their defaults.
template <class... Fields>
class OptionTable {
public:
    constexpr OptionTable(Fields... fields) : m_fields(fields...) {}

    void reset(auto& record) const {
        forEach([&](const auto& field) { record.*field.member = field.decode(field.fallback); });
    }

    template <class Record>
    constexpr IntRange rangeOf(int Record::*member) const {
        IntRange range;
        forEach([&]<class Field>(const Field& field) {
            if constexpr (std::is_same_v<Field, IntField<Record>>)
                range = field.member == member ? field.range : range;
        });
        return range;
    }

    /// Brings every number into its range.
    template <class Record>
    void clamp(Record& record) const {
        forEach([&]<class Field>(const Field& field) {
            if constexpr (std::is_same_v<Field, IntField<Record>>)
                record.*field.member = field.decode(record.*field.member);
        });
    }

    /// Unlike readPreset, leaves the fields that are not mentioned as they are.
    void mergePreset(const BasePreset& preset, auto& record) const { mergePresetWith(preset, record, true); }
    /// The same, taking a number that is outside its range as it is.
    void mergePresetAsStored(const BasePreset& preset, auto& record) const { mergePresetWith(preset, record, false); }

    void readPreset(const BasePreset& preset, auto& record) const {
        forEach([&](const auto& field) { record.*field.member = field.decode(preset.get(field.key, field.fallback)); });
    }

    /// Unlike readPreset, takes a number that is outside its range as it is.
    void readPresetAsStored(const BasePreset& preset, auto& record) const {
        forEach([&](auto field) {
            unbind(field);
            record.*field.member = field.decode(preset.get(field.key, field.fallback));
        });
    }

    void writePreset(const auto& record, BasePreset& preset) const {
        forEach([&](const auto& field) { preset.set(field.key, field.encode(record.*field.member)); });
    }

    /// Of several parameters with one key the last holds; a malformed one is logged and skipped.
    void readTree(const ptree& tree, auto& record) const { readTreeWith(tree, record, true); }
    /// The same, taking a number that is outside its range as it is.
    void readTreeAsStored(const ptree& tree, auto& record) const { readTreeWith(tree, record, false); }

    /// Reads one parameter of a tree into the record when its key is one of the table's, taking a number that is
    /// outside its range as it is; lets several tables share one pass over a tree. Throws the tree's error.
    void readParamAsStored(FourCharCode key, const ptree& node, auto& record) const {
        readParamWith(key, node, record, false);
    }

    void writeTree(const auto& record, ptree& tree) const {
        forEach([&](const auto& field) {
            if constexpr (requires { field.hostText; })
                Detail::addParam(tree, field.key, field.encode(record.*field.member), field.hostText);
            else
                Detail::addParam(tree, field.key, field.encode(record.*field.member));
        });
    }

private:
    /// Lets a row take any number.
    static void unbind(auto& field) {
        if constexpr (requires { field.range; })
            field.range = {};
    }

    void mergePresetWith(const BasePreset& preset, auto& record, bool bounded) const {
        forEach([&](auto field) {
            if (!bounded)
                unbind(field);
            record.*field.member = field.decode(preset.get(field.key, field.encode(record.*field.member)));
        });
    }

    void readTreeWith(const ptree& tree, auto& record, bool bounded) const {
        reset(record);
        glue_readParams(tree, [&](FourCharCode key, const ptree& node) { readParamWith(key, node, record, bounded); });
    }

    void readParamWith(FourCharCode key, const ptree& node, auto& record, bool bounded) const {
        forEach([&](auto field) {
            if (field.key != key)
                return;
            if (!bounded)
                unbind(field);
            decltype(field.encode(record.*field.member)) stored{};
            if constexpr (requires { field.hostText; })
                Detail::readParam(node, stored, field.hostText);
            else
                Detail::readParam(node, stored);
            record.*field.member = field.decode(stored);
        });
    }

    constexpr void forEach(auto visit) const {
        std::apply([&](const Fields&... field) { (visit(field), ...); }, m_fields);
    }

    std::tuple<Fields...> m_fields;
};

} // namespace Nirax
