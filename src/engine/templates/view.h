#pragma once

#include "engine/scene/node.h"

namespace loramel {

// The base of a screen's references into its template. Each member names its node, and a missing node or component
// fails when the view is made, naming the template and the node:
//
//   struct BannerView : View {
//     using View::View;
//     Handle<Node> plate = Bind("plate");
//     Handle<Text> label = Bind("plate/label");
//     Handle<ProgressBar> bar = Attach<ProgressBar>("bar");
//   };
//
// The empty path is the root itself.
class View {
 public:
  explicit View(Node& rootNode) : root(rootNode) {}

  Handle<Node> root;

  // Becomes the handle that it is assigned to: of the node, or of that component on it.
  class Binding {
   public:
    Binding(const View& view, Node* node) : _view(view), _node(node) {}

    template <class T>
    operator Handle<T>() const {
      if constexpr (std::is_same_v<T, Node>) {
        return _node;
      } else {
        T* component = _node ? _node->Get<T>() : nullptr;
        if (_node && !component) _view.FailForComponent(*_node, typeid(T));
        return component;
      }
    }

   private:
    const View& _view;
    Node* _node;
  };

  Node& NodeAt(std::string_view path) const;
  Binding Bind(std::string_view path) const { return {*this, &NodeAt(path)}; }
  // An empty handle when the template has no such node.
  Binding BindOptional(std::string_view path) const { return {*this, root->Find(path)}; }

  // Gives the node a component of the game's, unless it has that already.
  template <class T, class... Args>
  Handle<T> Attach(std::string_view path, Args&&... args) const {
    Node& node = NodeAt(path);
    T* existing = node.Get<T>();
    return existing ? existing : &node.Add<T>(std::forward<Args>(args)...);
  }

  // One for each child of the node, in order.
  template <class T>
  std::vector<Handle<T>> BindChildren(std::string_view path) const {
    std::vector<Handle<T>> handles;
    for (Node* child : NodeAt(path).Children()) handles.push_back(Binding(*this, child));
    return handles;
  }
  template <class T>
  std::vector<Handle<T>> AttachToChildren(std::string_view path) const {
    std::vector<Handle<T>> handles;
    for (Node* child : NodeAt(path).Children()) handles.push_back(child->GetOrAdd<T>());
    return handles;
  }

 private:
  [[noreturn]] void FailForComponent(const Node& node, const std::type_info& type) const;
};

}  // namespace loramel
