// The clients by the names under which the publish menu offers them.
#pragma once

#include "publish/Publisher.h"

#include <memory>

namespace Nirax::Publish {

/// The client of the service, or null for a name that is none of "Facebook", "Dropbox", "Flickr", "Google+",
/// "Twitter" and "Tumblr" (compared exactly).
std::unique_ptr<Publisher> makePublisher(const QString& service, Publisher::Context context);

} // namespace Nirax::Publish
