#include "fileformat/psd/text/Descriptor.h"

#include "fileformat/MemoryReadWrite.h"
#include "fileformat/psd/text/EngineData.h"

namespace Nirax::Document::FileFormat {
namespace {

quint32 typeOf(const QVariant& attribute) {
    return attribute.toUInt();
}

} // namespace

// Reading.

quint32 DescriptorReader::checked(quint64 bytes) {
    require(bytes <= quint64(m_reader.BytesLeft()), ErrorText::ReadError);
    return quint32(bytes);
}

QByteArray DescriptorReader::readIdentifier() {
    const quint32 length = m_reader.ReadLong();
    if (length == 0)
        return m_reader.Read(4);
    QByteArray identifier = m_reader.Read(checked(length));
    require(identifier.size() == qsizetype(length), ErrorText::ReadError);
    identifier.removeIf([](char c) { return c == 0; });
    return identifier;
}

void DescriptorReader::ReadDescriptor(PContainerNode parent) {
    require(++m_depth <= maxDepth, ErrorText::DamagedFile);
    const quint32 nameUnits = m_reader.ReadLong();
    require(m_reader.Skip(checked(quint64(nameUnits) * 2)), ErrorText::ReadError);
    PContainerNode descriptor(readIdentifier());
    parent.AddNode(descriptor);
    const quint32 count = m_reader.ReadLong();
    for (quint32 i = 0; i < count; ++i) {
        const QByteArray key = readIdentifier();
        switch (m_reader.ReadLong()) {
        case fourCC("Objc"): {
            const PContainerNode item(key);
            ReadDescriptor(item);
            descriptor.AddNode(item);
            break;
        }
        case fourCC("TEXT"): {
            const quint32 units = m_reader.ReadLong();
            checked(quint64(units) * 2);
            QString text;
            text.reserve(qsizetype(units));
            for (quint32 u = 0; u < units; ++u)
                if (const quint16 unit = m_reader.ReadWord())
                    text.append(QChar(unit));
            descriptor.AddNode(PDataNode(key, text));
            break;
        }
        case fourCC("UntF"): {
            const PContainerNode item(key);
            readUnitFloat(item);
            descriptor.AddNode(item);
            break;
        }
        case fourCC("bool"): descriptor.AddNode(PDataNode(key, int(m_reader.GetChar()))); break;
        case fourCC("doub"): descriptor.AddNode(PDataNode(key, m_reader.ReadDouble())); break;
        case fourCC("enum"): {
            const PContainerNode item(key);
            readEnum(item);
            descriptor.AddNode(item);
            break;
        }
        case fourCC("long"): descriptor.AddNode(PDataNode(key, uint(m_reader.ReadLong()))); break;
        case fourCC("tdta"): readRawData(key, descriptor); break;
        default:
            // Its value has no known length, so nothing after it can be trusted.
            throw FileFormatError(ErrorText::DamagedFile);
        }
    }
    --m_depth;
}

void DescriptorReader::readUnitFloat(PContainerNode item) {
    const QByteArray unit = m_reader.Read(4);
    item.AddNode(PDataNode(unit, m_reader.ReadDouble()));
}

void DescriptorReader::readEnum(PContainerNode item) {
    const QByteArray type = readIdentifier();
    const QByteArray value = readIdentifier();
    item.AddNode(PDataNode(type, value));
}

void DescriptorReader::readRawData(const QByteArray& key, PContainerNode descriptor) {
    const quint32 length = checked(m_reader.ReadLong());
    const QByteArray bytes = m_reader.Read(length);
    require(bytes.size() == qsizetype(length), ErrorText::ReadError);
    // The engine data is read from its own bytes: one that fails to parse, for whatever reason, adds nothing and leaves
    // the items after it readable.
    try {
        MemoryReadWrite data(bigEndian, bytes);
        EPSParser(&data, length).GetTree(key, descriptor);
    } catch (...) {
    }
}

// Writing.

quint64 DescriptorWriter::writeClassId(QByteArray name) {
    while (name.size() < 4)
        name.append(' ');
    if (name.size() == 4)
        return m_writer.WriteLong(0) + m_writer.Write(name);
    name.append('\0');
    return m_writer.WriteLong(quint32(name.size())) + m_writer.Write(name);
}

quint64 DescriptorWriter::writeKey(QByteArray name) {
    while (name.size() < 4)
        name.append(' ');
    return m_writer.WriteLong(name.size() == 4 ? 0 : quint32(name.size())) + m_writer.Write(name);
}

quint64 DescriptorWriter::writeEnumValue(const QByteArray& value) {
    if (value.size() < 5) {
        QByteArray padded = value;
        padded.resize(4, '\0');
        return m_writer.WriteLong(0) + m_writer.Write(padded);
    }
    return m_writer.WriteLong(quint32(value.size())) + m_writer.Write(value);
}

quint64 DescriptorWriter::WriteDescriptor(const PContainerNode& descriptor) {
    quint64 written = m_writer.WriteLong(1) + m_writer.WriteWord(0);
    written += writeClassId(descriptor.Name());
    written += m_writer.WriteLong(quint32(descriptor.DataNodeCount() + descriptor.SubContainerCount()));
    for (const PDataNode& node : descriptor->dataNodes) {
        const quint32 type = typeOf(node.GetAttribute("Type"));
        written += writeKey(node.Name()) + m_writer.WriteLong(type);
        switch (type) {
        case fourCC("doub"): written += m_writer.WriteDouble(node.GetValue().toDouble()); break;
        case fourCC("long"): written += m_writer.WriteLong(node.GetValue().toUInt()); break;
        case fourCC("TEXT"): {
            const QString text = node.GetValue().toString();
            written += m_writer.WriteLong(quint32(text.size() + 1));
            for (const QChar unit : text)
                written += m_writer.WriteWord(unit.unicode());
            written += m_writer.WriteWord(0);
            break;
        }
        case fourCC("bool"): written += m_writer.PutChar(uchar(node.GetValue().toUInt() & 0xFF)); break;
        default: break;
        }
    }
    for (const PContainerNode& item : descriptor->containers) {
        const quint32 type = typeOf(item.GetAttribute("Type"));
        written += writeKey(item.Name()) + m_writer.WriteLong(type);
        switch (type) {
        case fourCC("Objc"): written += WriteDescriptor(item.GetSubContainer(0)); break;
        case fourCC("enum"): written += writeEnum(item); break;
        case fourCC("tdta"): written += writeRawData(item); break;
        default: break;
        }
    }
    return written;
}

quint64 DescriptorWriter::writeEnum(const PContainerNode& item) {
    const PDataNode node = item.GetDataNode(0);
    return writeKey(node.Name()) + writeEnumValue(node.GetValue().toByteArray());
}

quint64 DescriptorWriter::writeRawData(const PContainerNode& item) {
    const qint64 start = m_writer.Position();
    m_writer.WriteLong(0);
    m_writer.Write("\n\n");
    const quint32 generated = EPSGenerator(&m_writer).WriteRootContainer(item);
    const qint64 end = m_writer.Position();
    require(m_writer.Seek(start), ErrorText::SeekError);
    m_writer.WriteLong(2 + generated);
    require(m_writer.Seek(end), ErrorText::SeekError);
    return 4 + 2 + quint64(generated);
}

} // namespace Nirax::Document::FileFormat
