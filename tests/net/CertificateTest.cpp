/*
 * Makes certificates in temporary folders and in memory, and checks them through their files,
 * their PEM text and their fingerprints. A second call on the same folder has to give back the
 * first pair, while a folder with one file gone or damaged has to end in a StartupError.
 */
#include "net/Certificate.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>

#include "base/FileLookup.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

namespace fs = std::filesystem;

TEST(Certificate, IsMadeOnceInItsFolderWithAKeyThatOnlyItsUserReads) {
  const test::TempDir data;
  const fs::path folder = data.path() / "server";
  const Certificate made = Certificate::inFolder(folder);
  EXPECT_EQ(readFile(Certificate::file(folder)), made.pem);
  // The mask leaves the nine permission bits, which must be exactly 0600, so one more bit for the
  // group or others fails the test.
  EXPECT_EQ(fs::status(folder / "certificate.key").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  const Certificate again = Certificate::inFolder(folder);
  EXPECT_EQ(again.pem, made.pem);
  EXPECT_EQ(again.keyPem, made.keyPem);
  // 31 pairs with a colon and a last one without make 32 bytes, the length of a SHA-256 digest.
  EXPECT_THAT(fingerprintOfPem(made.pem), testing::MatchesRegex("([0-9A-F]{2}:){31}[0-9A-F]{2}"));
}

TEST(Certificate, OneThatIsMissingHalfOrDamagedIsNotReplaced) {
  for (const char* left : {"certificate.pem", "certificate.key"}) {
    const test::TempDir data;
    Certificate::inFolder(data.path());
    fs::remove(data.path() / left);
    EXPECT_THROW(Certificate::inFolder(data.path()), StartupError) << left;
    EXPECT_FALSE(fs::exists(data.path() / left)) << "no new one stands in for it";
  }
  const test::TempDir data;
  Certificate::inFolder(data.path());
  // The key stays whole, and AAAA is valid Base64, so only the decoded content is wrong.
  data.write("certificate.pem", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
  EXPECT_THROW(Certificate::inFolder(data.path()), StartupError);
}

// Each has a random serial number, and one in a hundred and twenty-eight of those once gave a
// certificate that could not be read.
TEST(Certificate, EveryOneMadeCanBeReadAndIsItsOwn) {
  std::set<std::string> fingerprints;
  for (int i = 0; i < 1000; ++i) {
    const std::string fingerprint = fingerprintOfPem(Certificate::make().pem);
    ASSERT_FALSE(fingerprint.empty()) << i;
    fingerprints.insert(fingerprint);
  }
  // The set drops duplicates, so a repeated fingerprint would leave fewer than 1000.
  EXPECT_EQ(fingerprints.size(), 1000);
  EXPECT_EQ(fingerprintOfPem("no certificate"), "");
}

}  // namespace
}  // namespace zumel
