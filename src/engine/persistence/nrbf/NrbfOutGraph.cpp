/*
 * Builds the graph by only appending to its lists, so an index handed out earlier keeps naming the
 * same shape or object.
 */
#include "engine/persistence/nrbf/NrbfOutGraph.h"

namespace tevik {

std::size_t NrbfOutGraph::AddShape(NrbfShape shape) {
    shapes_.push_back(std::move(shape));
    return shapes_.size() - 1;
}

NrbfHandle NrbfOutGraph::AddClass(std::size_t shape) {
    return AddObject({false, false, shape, {}});
}

NrbfHandle NrbfOutGraph::AddValue(std::size_t shape) {
    return AddObject({false, true, shape, {}});
}

NrbfHandle NrbfOutGraph::AddArray(NrbfTypeRef elementType) {
    // Shape 0 is a filler here: an array is described by its element type.
    return AddObject({true, false, 0, std::move(elementType)});
}

NrbfHandle NrbfOutGraph::AddObject(Object object) {
    objects_.push_back(std::move(object));
    return {objects_.size() - 1};
}

void NrbfOutGraph::Add(NrbfHandle object, NrbfOutValue value) {
    // Values of different objects may interleave; call order fixes each one's member or element
    // position.
    added_.push_back({object.index, std::move(value)});
}

} // namespace tevik
