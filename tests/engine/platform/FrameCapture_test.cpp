// The frame capture nodes ask for: answered once, after the frame is drawn,
// with the picture upright; without a renderer with a null picture.
#include "engine/platform/FrameCapture.h"
#include "engine/render/ColorRect2D.h"
#include "tests/support/Headless.h"

namespace ff::test {
namespace {

class FrameCaptureTest : public Headless {};

TEST_F(FrameCaptureTest, TheNextFrameAnswersEachRequestOnceWithTheUprightPicture) {
    // Red over the top half, the rest left black.
    root()->add_child(new ColorRect2D({1280, 360}, Color(1, 0, 0, 1)));
    int answers = 0;
    TextureRef frame;
    request_frame_capture([&](const TextureRef& t) {
        ++answers;
        frame = t;
    });
    EXPECT_TRUE(is_frame_capture_requested());
    run_frames(1);
    EXPECT_FALSE(is_frame_capture_requested());
    ASSERT_EQ(answers, 1);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->get_size(), Vector2(1280, 720));
    EXPECT_EQ(frame->get_pixel(10, 10), Color(1, 0, 0, 1));
    EXPECT_NE(frame->get_pixel(10, 700), Color(1, 0, 0, 1));
    run_frames(2);
    EXPECT_EQ(answers, 1);
}

TEST_F(FrameCaptureTest, WithoutARendererTheAnswerIsNullAndLogged) {
    bool answered = false;
    TextureRef frame = TextureRef();
    request_frame_capture([&](const TextureRef& t) {
        answered = true;
        frame = t;
    });
    answer_frame_capture(nullptr);
    EXPECT_TRUE(answered);
    EXPECT_EQ(frame, nullptr);
    EXPECT_TRUE(log().contains("画面截取失败"));
}

// A request made inside an answer waits for the frame after.
TEST_F(FrameCaptureTest, ARequestFromAnAnswerWaitsForTheNextFrame) {
    int second = 0;
    request_frame_capture([&](const TextureRef&) { request_frame_capture([&](const TextureRef&) { ++second; }); });
    answer_frame_capture(nullptr);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(is_frame_capture_requested());
    answer_frame_capture(nullptr);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace ff::test
