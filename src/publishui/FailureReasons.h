// Why a client stopped, in the user's language. The clients record their reasons untranslated, in the context
// "Nirax::Publish", and some carry a part that the service or the picture supplied (the service's own error text, a
// format): the dialog shows the reason under its status line. Any thread.
#pragma once

#include <QString>

namespace Nirax::Publish {

/// The reason translated: a known text with its supplied parts kept, or the text as it stands.
QString translatedReason(const QString& reason);

} // namespace Nirax::Publish
