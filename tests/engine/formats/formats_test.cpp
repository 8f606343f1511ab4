/*
 * Checks the readers of outside data: base64, digests, XML and zip archives. Malformed input has
 * to end in a DataError instead of a partial result, and a refused archive must leave no folder
 * behind. The archives are built on the spot with libzip, then cut short or altered to make the
 * bad ones.
 */
#include <zip.h>

#include "engine/formats/base64.h"
#include "engine/formats/digest.h"
#include "engine/formats/files.h"
#include "engine/formats/xml.h"
#include "engine/formats/zip.h"
#include "support/support.h"

namespace engine {
namespace {

TEST(Base64, PadsAndRefusesWhatIsNotBase64) {
  // The last case gives its length because the zero bytes would otherwise end the string early.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\xfe\0\0", 4), "//4AAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_EQ(DecodeBase64("Zm9v\r\nZg==\n"), "foof");
  // Missing, excess and misplaced padding, a foreign character, and the dash, which belongs to the
  // URL variant of the alphabet.
  for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9!", "Zm9v----"}) {
    EXPECT_THROW(DecodeBase64(bad), DataError) << bad;
  }
}

TEST(Digest, GivesThePublishedValues) {
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Xml, ReadsElementsButNeverExpandsADeclaredEntity) {
  const XmlElement root = XmlElement::Parse(R"(<?xml version="1.0"?>
    <!DOCTYPE texts [<!ENTITY secret SYSTEM "file:///etc/passwd">]>
    <texts><line key="a &amp; &#1071;"/><leak>&secret;</leak></texts>)");
  EXPECT_EQ(*root.FindChild("line")->FindAttribute("key"), "a & Я");
  EXPECT_EQ(root.FindChild("leak")->text, "&secret;");

  std::string deep;
  // Well formed, so only its depth of 1000 elements can be the reason for refusing it.
  for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
  for (const std::string& bad : {std::string(), std::string("<a><b></a>"), deep}) {
    EXPECT_THROW(XmlElement::Parse(bad), DataError);
  }
}

std::string Zipped(const std::vector<ZipEntry>& entries) {
  const std::filesystem::path file = TestFolder() / "made.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  // The final 0 leaves the bytes with the caller: libzip reads them only in zip_close, so entries
  // must live until then.
  for (const auto& [name, bytes] : entries) {
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(archive);
  return ReadFile(file).value();
}

TEST(Zip, UnpacksASoundArchiveAndNothingOfABadOne) {
  constexpr size_t kLimit = 1000;
  const std::filesystem::path folder = TestFolder() / "unpacked";
  const std::string sound = Zipped({{"voices/", ""}, {"voices/hello.ogg", "hello"}});
  std::string flipped = sound;
  // The first match is the name in front of the entry's data, not its copy in the directory at the
  // archive's end. Both names stay intact and one bit behind the first changes.
  flipped[flipped.find("hello.ogg") + std::string_view("hello.ogg").size() + 1] ^= 1;

  const std::string bad_archives[] = {
      "",
      sound.substr(0, sound.size() - 10),
      flipped,
      Zipped({{"fine", "1"}, {"a/../../outside", "2"}}),
      Zipped({{(TestFolder() / "outside").string(), "2"}}),
      Zipped({{"one", std::string(kLimit, 'x')}, {"two", "x"}}),
  };
  for (const std::string& archive : bad_archives) EXPECT_THROW(UnpackZip(archive, folder, kLimit), DataError);
  // Holds even for the archive whose first entry, "fine", is good, and for the one whose entries
  // reach 1000 + 1 bytes and so pass the limit only together.
  EXPECT_FALSE(std::filesystem::exists(folder));

  UnpackZip(sound, folder, kLimit);
  EXPECT_EQ(ReadFile(folder / "voices/hello.ogg"), "hello");
}

}  // namespace
}  // namespace engine
