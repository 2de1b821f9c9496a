#include "engine/persistence/nrbf/NrbfOutGraph.h"

namespace tevik {

std::size_t NrbfOutGraph::AddShape(NrbfShape shape) {
    shapes_.push_back(std::move(shape));
    return shapes_.size() - 1;
}

NrbfHandle NrbfOutGraph::AddClass(std::size_t shape) {
    objects_.push_back({false, false, shape, {}, {}});
    return {objects_.size() - 1};
}

NrbfHandle NrbfOutGraph::AddValue(std::size_t shape) {
    objects_.push_back({false, true, shape, {}, {}});
    return {objects_.size() - 1};
}

NrbfHandle NrbfOutGraph::AddArray(NrbfTypeRef elementType) {
    objects_.push_back({true, false, 0, std::move(elementType), {}});
    return {objects_.size() - 1};
}

void NrbfOutGraph::Add(NrbfHandle object, NrbfOutValue value) {
    objects_[object.index].values.push_back(std::move(value));
}

} // namespace tevik
