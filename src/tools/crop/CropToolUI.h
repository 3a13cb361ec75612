// The panel that shows while the user crops: the frame's size, its aspect ratio, the shading around it, and OK, Cancel
// and Reset. It owns the crop engine and the frame tool; the main window applies the crop. GUI thread only.
#pragma once

#include "tools/crop/CropTool.h"
#include "tools/crop/CropTransform.h"

#include <QWidget>

class Ui_CropToolUIClass;

class CropToolUI : public QWidget {
    Q_OBJECT

public:
    explicit CropToolUI(QWidget* parent = nullptr);
    ~CropToolUI() override;

    /// Its source is the image that the frame lies on.
    Nirax::CropTool& engine() { return m_engine; }
    Nirax::CropTransform& frameTool() { return m_frame; }

    /// Prepares the ratio controls for a newly loaded image.
    void cropAspectInit(Nirax::ISize imageSize);
    /// Width over height, as the controls ask for it; 0 for a free frame.
    double cropAspectVal() const;

    /// Makes the frame the window's tool, where the last crop was or a little inside the image.
    void execCropTool(Nirax::DataView::ImageWindow* window, bool okEnabled);
    /// Reads the frame; `apply` stays true only if that is a new crop, and as given for an image without pixels. False,
    /// after a message, if the user must correct the frame first.
    bool downCropTool(bool& apply, Nirax::s_CropOption& option);
    /// Has the engine crop to the option. False, after a message that says why, if the engine refuses.
    bool applyCrop(const Nirax::s_CropOption& option);

    void OnStyleChanged();

    /// A frame narrower or lower than this is flagged at once, as what follows the crop needs that much.
    void setSmallestSide(int side);
    /// The size of the picture that the engine's source is a reduced copy of. The panel gives the frame's size in its
    /// pixels, which are those that the cropped picture is saved with. Empty: the source's own.
    void setFullSize(Nirax::ISize size);

public slots:
    void Retranslate();
    void setOkEnabled(bool enabled);
    // Wired only while cropping.
    void my_btnCropOk_clicked();
    void my_btnCropCancel_clicked();
    /// The frame covers the whole image again, and is free.
    void my_btnCropReset_clicked();
    /// A change of a shading or ratio control, told apart by its sender.
    void my_optCropUpdated();
    /// The size label, in the saved picture's pixels.
    void cropZoomChanged(QPointF zoom);

signals:
    /// True for OK, false for Cancel.
    void downTool(bool apply);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setUpShading();
    void setUpRatios();
    void setUpFixedSize();

    void startAt(const Nirax::s_CropOption& option);
    Nirax::s_CropOption frameOption();
    void freeAspect();
    void applyAspect();
    void turnAspect();
    void showUnit();
    bool refuse(const QString& reason);
    /// The buttons and the frame's signals reach the panel from the start of cropping to its end.
    void wireCropping();
    void unwireCropping();

    std::unique_ptr<Ui_CropToolUIClass> m_form;
    Nirax::CropTool m_engine;
    Nirax::CropTransform m_frame;
    bool m_landscape = false; ///< Whether the preset ratios are wider than high.
    int m_smallestSide = 0;
    Nirax::ISize m_fullSize;
    std::vector<QMetaObject::Connection> m_whileCropping;
};
