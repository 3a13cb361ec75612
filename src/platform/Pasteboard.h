// The program's clipboard. Data put on it is only promised: a format is made when somebody pastes it, so copying a
// document costs nothing until then. Owned by the application object; GUI thread only.
#pragma once

#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>

class TMacPasteboard : public QObject {
    Q_OBJECT

public:
    /// `Clipboard` is the desktop's. The desktop has no find buffer, so `FindBuffer` serves this process alone.
    enum Mode { Clipboard, Selection, FindBuffer };
    Q_ENUM(Mode)

    explicit TMacPasteboard(QObject* parent = nullptr);

    bool supportsMode(Mode mode) const { return mode == Clipboard || mode == FindBuffer; }
    bool supportsSelection() const { return supportsMode(Selection); }
    bool supportsFindBuffer() const { return supportsMode(FindBuffer); }

    /// Ownership is never claimed: recognise the program's own data by the type of what mimeData() returns.
    bool ownsMode(Mode) const { return false; }
    bool ownsClipboard() const { return ownsMode(Clipboard); }
    bool ownsSelection() const { return ownsMode(Selection); }
    bool ownsFindBuffer() const { return ownsMode(FindBuffer); }

    /// The very object that the program put, until another program replaces it. Null for an unsupported mode.
    const QMimeData* mimeData(Mode mode = Clipboard) const;

    /// Takes ownership of the data, unless the mode is unsupported.
    void setMimeData(QMimeData* data, Mode mode = Clipboard);
    void clear(Mode mode = Clipboard);

    QString text(Mode mode = Clipboard) const;

    /// The text of the type "text/<subtype>". An empty subtype is set to the best one on offer.
    QString text(QString& subtype, Mode mode = Clipboard) const;
    void setText(const QString& text, Mode mode = Clipboard);

    QImage image(Mode mode = Clipboard) const;
    QPixmap pixmap(Mode mode = Clipboard) const;
    void setImage(const QImage& image, Mode mode = Clipboard);
    void setPixmap(const QPixmap& pixmap, Mode mode = Clipboard);

    void emitChanged(Mode mode);

public slots:
    /// The toolkit's clipboard keeps what it was given when its owner goes, so nothing is left to do.
    void ownerDestroyed() {}

signals:
    void changed(TMacPasteboard::Mode mode);
    void selectionChanged();
    void findBufferChanged();
    void dataChanged();

private:
    QMimeData m_nothing;
    QPointer<QMimeData> m_findBuffer;
};

/// The running application's clipboard, made on first use.
TMacPasteboard* NiraxClipboard();
