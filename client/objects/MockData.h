#pragma once
// The fixed test identity of the guest sign-in on debug runs.
namespace okey {

class MockData {
public:
    MockData() = delete;
    static constexpr const char* TEST_FB_ID = "100000000000001";
    // Fills UserInfo with the test identity and its friends, with its digest and tester flag.
    static void fillTestUsers();
};

}  // namespace okey
