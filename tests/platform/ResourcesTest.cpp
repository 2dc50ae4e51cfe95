/*
 * Checks that resources registered by name or embedded from a folder come back byte for byte, that
 * lookup ignores letter case, and that an unknown name raises EResNotFound with the name in its
 * message.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include "platform/FileUtils.h"

namespace {

TEST(Resources, RegisteredBytesComeBackWholeUnderAnyLetterCase) {
  static constexpr char dados[] = "a\0b";
  // The explicit length 3 carries the zero byte and the "b" after it; a length measured as a C
  // string would stop at 1.
  platform::RegisterResource("RecursoDeTeste", std::string_view(dados, 3));
  EXPECT_TRUE(platform::ResourceExists("recursodeteste"));
  EXPECT_EQ(platform::LoadResource("RECURSODETESTE"), std::string("a\0b", 3));
}

TEST(Resources, MissingResourceRaisesResourceNotFound) {
  EXPECT_FALSE(platform::ResourceExists("NaoExiste"));
  try {
    platform::LoadResource("NaoExiste");
    FAIL() << "no exception";
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource NaoExiste not found");
  }
}

TEST(Resources, FileOfTheResourcesFolderIsEmbeddedByteForByte) {
  // tests/platform/resources/BinarioTeste.bin holds zero bytes, CR LF and a byte 0xFF.
  const std::string original =
      platform::ReadFileBytes(std::string(ESOCIAL_SOURCE_DIR) + "/tests/platform/resources/BinarioTeste.bin");
  ASSERT_EQ(original.size(), 9u);
  EXPECT_EQ(platform::LoadResource("binarioteste"), original);
}

}  // namespace
