// Canon records that cameras store as plain bytes, read as the words they hold.
#pragma once

#include "fileformat/NodeTree.h"
#include "fileformat/tags/TagTypes.h"

#include <QByteArray>

#include <vector>

namespace Nirax::Document::FileFormat::Canon {

/// The whole words of `Word` that `bytes` holds, in the file's byte order.
template <class Word>
std::vector<Word> wordsOf(const QByteArray& bytes, bool little) {
    std::vector<Word> words(std::size_t(bytes.size()) / sizeof(Word));
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word word = 0;
        for (std::size_t b = 0; b < sizeof(Word); ++b) {
            const auto byte = Word(uchar(bytes.constData()[i * sizeof(Word) + b]));
            word |= Word(byte << (8 * (little ? b : sizeof(Word) - 1 - b)));
        }
        words[i] = word;
    }
    return words;
}

/// The record `name` with tag `id` and value type `type`, its values the words of `bytes`, each as a `Value`.
template <class Word, class Value>
PDataNode wordRecord(const char* name, int id, int type, const QByteArray& bytes, bool little) {
    PDataNode record;
    record.SetName(name);
    record.SetAttribute(TagAttribute::id, id);
    record.SetAttribute(TagAttribute::type, type);
    record.SetAttribute(TagAttribute::length, int(bytes.size() / qsizetype(sizeof(Word))));
    for (const Word word : wordsOf<Word>(bytes, little))
        record.AddValue(Value(word));
    return record;
}

} // namespace Nirax::Document::FileFormat::Canon
