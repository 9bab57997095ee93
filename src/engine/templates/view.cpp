/*
 * Looks up the nodes a view refers to and reports missing nodes or components with the template
 * file that the root was built from.
 */
#include "engine/templates/view.h"

#include "engine/base/type_name.h"

namespace loramel {

Node& View::NodeAt(std::string_view path) const {
  Node* node = path.empty() ? &*root : root->Find(path);
  if (!node) Fail("templates/{}.yaml: there is no node \"{}\" under \"{}\".", root->Source(), path, root->Name());
  return *node;
}

void View::FailForComponent(const Node& node, const std::type_info& type) const {
  Fail("templates/{}.yaml: the node \"{}\" has no {}.", root->Source(), node.Name(), TypeName(type));
}

}  // namespace loramel
