#include "settings/VariantStream.h"

#include <QDataStream>
#include <QIODevice>

namespace Nirax {
namespace {

constexpr QDataStream::Version streamVersion = QDataStream::Qt_4_0;

struct Input : QDataStream {
    explicit Input(const QByteArray& bytes) : QDataStream(bytes) { setVersion(streamVersion); }

    template <class T>
    T take() {
        T value{};
        *this >> value;
        return value;
    }
};

/// The toolkit reserves room for every element that a list claims, and follows nested values to any depth. This walks
/// a value ahead of it.
class Inspection {
public:
    explicit Inspection(const QByteArray& bytes) : m_bytes(bytes), m_input(bytes) {}

    bool passValue(int depth) {
        constexpr int maxDepth = 32;
        const qint64 start = m_input.device()->pos();
        const int type = readType();
        if (depth > maxDepth || !isGood())
            return false;

        switch (type) {
        case QMetaType::QVariantPair: return passElements(2, false, depth);
        case QMetaType::QVariantList: return passElements(m_input.take<quint32>(), false, depth);
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash: return passElements(m_input.take<quint32>(), true, depth);
        case QMetaType::QStringList:
        case QMetaType::QByteArrayList:
        case QMetaType::QPolygon:
        case QMetaType::QPolygonF:
            if (m_input.take<quint32>() > m_bytes.size())
                return false;
            break;
        // These keep counts of their own deep inside, and no setting is of their kind.
        case QMetaType::QBrush:
        case QMetaType::QIcon:
        case QMetaType::QPalette:
        case QMetaType::QPen:
        case QMetaType::QRegion:
        case QMetaType::QTextFormat: return false;
        default: break;
        }
        m_input.device()->seek(start);
        m_input.take<QVariant>();
        return isGood();
    }

private:
    bool isGood() const { return m_input.status() == QDataStream::Ok; }

    /// The codes are those of an old toolkit, so it is left to translate them: given only a head, it makes an empty
    /// value of the type.
    int readType() {
        constexpr quint32 namedType = 127;
        const qint64 start = m_input.device()->pos();
        if (m_input.take<quint32>() == namedType)
            m_input.take<QByteArray>();
        return Input(m_bytes.sliced(start, m_input.device()->pos() - start)).take<QVariant>().typeId();
    }

    bool passElements(quint32 count, bool withKeys, int depth) {
        for (; count > 0; --count) {
            if (withKeys)
                m_input.take<QString>();
            if (!passValue(depth + 1))
                return false;
        }
        return isGood();
    }

    const QByteArray& m_bytes;
    Input m_input;
};

} // namespace

QByteArray variantToBytes(const QVariant& value) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << value;
    return bytes;
}

QVariant variantFromBytes(const QByteArray& bytes) {
    return Inspection(bytes).passValue(0) ? Input(bytes).take<QVariant>() : QVariant();
}

} // namespace Nirax
