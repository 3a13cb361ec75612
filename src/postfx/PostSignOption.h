// The settings of the signature: a text or a picture that is placed on the finished image. A plain value.
#pragma once

#include <QColor>
#include <QString>

struct PostSignOption {
    /// The values of `side`. On the left and the right the text is turned.
    enum Side { TopSide = 10, BottomSide = 20, LeftSide = 30, RightSide = 40, InnerSide = 50 };
    /// The values of `align`. Left is the end of the side at which the text begins.
    enum Align { AlignLeft = 1, AlignRight = 2, AlignCenter = 3 };

    struct FontOption {
        void clear() { *this = {{}, false, false, false, 0, 0}; }
        bool operator==(const FontOption&) const = default;

        QString family = QStringLiteral("Arial");
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int size = 32;
        int stretch = 100; ///< Percent.
    };

    struct TextOption {
        void clear() { *this = {QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), {}, false, 0}; }
        bool operator==(const TextOption&) const = default;

        QColor color = Qt::black;
        QColor outlineColor = Qt::white;
        QString body;
        bool isOutline = true;
        int outlineSize = 5;
    };

    struct ImageOption {
        void clear() { *this = {0, false, {}}; }
        bool operator==(const ImageOption&) const = default;

        int scale = 100; ///< Percent.
        bool grayscale = false;
        QString url;
    };

    /// The side of a name such as "Top side"; the bottom for an unknown one.
    static int alongCode(const QString& name);

    /// "RGB(r/g/b)", with a fourth number unless the colour is opaque.
    static QString ColorToStr(const QColor& color);
    /// Also reads "Lab(l/a/b)". Any other text gives transparent black.
    static QColor StrToColor(const QString& text);

    /// Whether both render the same picture: what is switched off does not count.
    bool operator==(const PostSignOption& other) const {
        if (!isApply || !other.isApply)
            return isApply == other.isApply;
        return opacity == other.opacity && side == other.side && align == other.align && isImage == other.isImage
               && (isImage ? image == other.image : font == other.font && text == other.text);
    }

    bool isApply = false;
    int opacity = 100;    ///< Percent.
    bool isImage = false; ///< The picture is drawn instead of the text.
    FontOption font;
    int side = BottomSide;
    int align = AlignRight;
    TextOption text;
    ImageOption image;
};
