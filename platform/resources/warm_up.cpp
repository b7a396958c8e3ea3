/*
 * Queues textures as weak references, so a request never keeps one alive, and hands over the whole
 * queue by swapping it out.
 */
#include "resources/warm_up.h"

namespace {
std::vector<std::weak_ptr<Texture>>& Requests() {
    static std::vector<std::weak_ptr<Texture>> requests;
    return requests;
}
}  // namespace

void WarmUp::Request(const std::shared_ptr<Texture>& texture) {
    if (texture) Requests().push_back(texture);
}

std::vector<std::weak_ptr<Texture>> WarmUp::Take() {
    std::vector<std::weak_ptr<Texture>> taken;
    taken.swap(Requests());
    return taken;
}
