// Descriptors: typed records of keyed items that hold the settings of a type layer. Reading makes node trees that
// record no types; writing takes each item's type from the attribute "Type" of its node, a four-character code.
// Everything is big-endian. One thread.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/NodeTree.h"

namespace Nirax::Document::FileFormat {

/// The four characters as a number, the first one highest.
constexpr quint32 fourCC(const char (&code)[5]) {
    return quint32(uchar(code[0])) << 24 | quint32(uchar(code[1])) << 16 | quint32(uchar(code[2])) << 8
           | quint32(uchar(code[3]));
}

class DescriptorReader {
public:
    /// Descriptors nested deeper than this make the data damaged.
    static constexpr int maxDepth = 32;

    explicit DescriptorReader(BaseReadWrite& reader) : m_reader(reader) {}

    /// Reads one descriptor and adds its container, named by its class id, to the parent. Throws "Read error!" when
    /// the data ends and "Damaged file!" for an item of an unknown type or nesting past the limit.
    void ReadDescriptor(PContainerNode parent);

private:
    QByteArray readIdentifier();
    void readUnitFloat(PContainerNode item);
    void readEnum(PContainerNode item);
    void readRawData(const QByteArray& key, PContainerNode descriptor);
    /// Checks a count of bytes against what is left, so that nothing is allocated for a count the data cannot hold.
    quint32 checked(quint64 bytes);

    BaseReadWrite& m_reader;
    int m_depth = 0;
};

class DescriptorWriter {
public:
    explicit DescriptorWriter(BaseReadWrite& writer) : m_writer(writer) {}

    /// Writes the container as one descriptor; returns the bytes written.
    quint64 WriteDescriptor(const PContainerNode& descriptor);

private:
    quint64 writeEnum(const PContainerNode& item);
    quint64 writeRawData(const PContainerNode& item);
    quint64 writeClassId(QByteArray name);
    quint64 writeKey(QByteArray name);
    quint64 writeEnumValue(const QByteArray& value);

    BaseReadWrite& m_writer;
};

} // namespace Nirax::Document::FileFormat
