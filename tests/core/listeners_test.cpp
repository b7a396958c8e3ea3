// The listener list: calls in the order added with their arguments, removal by id (also by an earlier
// listener of the same invocation), and listeners added meanwhile waiting for the next invocation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/listeners.h"

namespace {

TEST(ListenersTest, ListenersAddedOrRemovedDuringAnInvocationWaitOrStayOut) {
    Listeners<const std::string&, int> list;
    std::vector<std::string> calls;
    ListenerId third = 0;
    const ListenerId first =
        list.AddListener([&](const std::string& s, int n) { calls.push_back("1 " + s + std::to_string(n)); });
    list.AddListener([&](const std::string&, int) {
        calls.push_back("2");
        list.RemoveListener(third);
        list.AddListener([&](const std::string&, int) { calls.push_back("late"); });
    });
    third = list.AddListener([&](const std::string&, int) { calls.push_back("3"); });
    EXPECT_NE(first, 0u);

    list.Invoke("a", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"1 a1", "2"}));
    EXPECT_TRUE(list.RemoveListener(first));
    EXPECT_FALSE(list.RemoveListener(first));
    EXPECT_FALSE(list.RemoveListener(third));
    calls.clear();
    list.Invoke("b", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "late"}));
    EXPECT_EQ(list.listenerCount(), 3u);  // the second added another late one
    list.RemoveAllListeners();
    list.Invoke("c", 3);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
