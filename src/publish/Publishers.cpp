#include "publish/Publishers.h"

#include "publish/DropboxPublisher.h"
#include "publish/FacebookPublisher.h"
#include "publish/FlickrPublisher.h"
#include "publish/PicasaPublisher.h"
#include "publish/TumblrPublisher.h"
#include "publish/TwitterPublisher.h"

namespace Nirax::Publish {

namespace {

template <class Client>
std::unique_ptr<Publisher> make(Publisher::Context context) {
    return std::make_unique<Client>(context);
}

} // namespace

std::unique_ptr<Publisher> makePublisher(const QString& service, Publisher::Context context) {
    static const std::pair<const char*, std::unique_ptr<Publisher> (*)(Publisher::Context)> clients[] = {
        {"Facebook", make<FacebookPublisher>}, {"Dropbox", make<DropboxPublisher>}, {"Flickr", make<FlickrPublisher>},
        {"Google+", make<PicasaPublisher>},    {"Twitter", make<TwitterPublisher>}, {"Tumblr", make<TumblrPublisher>},
    };
    for (const auto& [name, factory] : clients)
        if (service == QLatin1String(name))
            return factory(context);
    return nullptr;
}

} // namespace Nirax::Publish
