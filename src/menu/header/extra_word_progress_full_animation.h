#pragma once

namespace loramel {

class Node;

// The full jar on the home page hops, wiggles and sparkles, to be noticed.
void ExtraWordProgressFullAnimation(Node& extraWordsButton);

}  // namespace loramel
