// The process-wide cache of colour transforms, which are costly to build and asked for again and again. It tells
// profiles apart by object identity, and follows the profile registry. Any thread.
#pragma once

#include "cmm/XForm.h"

#include <QObject>

#include <vector>

namespace Nirax::DataStorage {

/// In a request, these stand for the cache's defaults.
inline constexpr CMM::icRenderingIntent DefaultIntent = CMM::icRenderingIntent::Default;
inline constexpr CMM::XFormFlags DefaultXFormFlags = CMM::XFormFlags::fromInt(-1);

class cManagerCMM_XForm : public QObject {
    Q_OBJECT

public:
    /// The program uses the one of ManagerCMM_XForm().
    cManagerCMM_XForm();

    /// A shared transform between two format words; null when it cannot be built.
    CMM::cXForm::ptr_t Get(const CMM::cProfile::ptr_t& input, unsigned inputFormat, const CMM::cProfile::ptr_t& output,
                           unsigned outputFormat, const CMM::cProfile::ptr_t& proof = {},
                           CMM::icRenderingIntent intent = DefaultIntent,
                           CMM::icRenderingIntent proofIntent = DefaultIntent,
                           CMM::XFormFlags flags = DefaultXFormFlags) const;

    /// These rebuild the transforms that follow the default in place, under their holders: none may be running.
    void SetDefaultIntent(CMM::icRenderingIntent intent);
    void SetDefaultProofingIntent(CMM::icRenderingIntent intent);
    void SetDefaultFlags(CMM::XFormFlags flags);

public slots:
    /// Forgets the transforms that nobody else holds.
    void Cleanup();

    /// Builds new transforms in place of those on the old profile, or drops them where the new one does not fit.
    void ProfileChanged(const Nirax::CMM::cProfile::ptr_t& rNewProfile, const Nirax::CMM::cProfile::ptr_t& rOldProfile);

signals:
    /// Emitted under the registry lock. The new transform is null when the entry was dropped.
    void XFormChanged(Nirax::CMM::cXForm::ptr_t rNewXForm, Nirax::CMM::cXForm::ptr_t rOldXForm);

private:
    /// The options as they were asked for: a request for the default differs from one that names the default's value.
    struct sOptions {
        CMM::icRenderingIntent intent;
        CMM::icRenderingIntent proofIntent;
        CMM::XFormFlags flags;

        bool operator==(const sOptions&) const = default;
    };

    struct sRequest {
        CMM::cProfile::ptr_t input;
        unsigned inputFormat;
        CMM::cProfile::ptr_t output;
        unsigned outputFormat;
        CMM::cProfile::ptr_t proof;
        sOptions options;

        bool operator==(const sRequest&) const = default;
    };

    struct sXFormCacheEntry {
        sRequest request;
        CMM::cXForm::ptr_t xform;
    };

    sOptions Resolve(const sRequest& request) const;
    CMM::cXForm::ptr_t Build(const sRequest& request) const;
    void ChangeDefaults(const sOptions& defaults);
    void DropUnused() const;

    mutable std::vector<sXFormCacheEntry> m_entries;
    sOptions m_defaults{CMM::icRenderingIntent::Perceptual, CMM::icRenderingIntent::AbsoluteColorimetric, {}};
};

/// Made on first use; null once the process is exiting.
cManagerCMM_XForm* ManagerCMM_XForm();

} // namespace Nirax::DataStorage
