#pragma once
// The cards offered to the climber during the climb being played, and which were taken: the
// deal reports its offers at the departure, the reward and gift windows each answer, and the
// climb's history record takes the tally when the climb is scored. Reset when a climb sets off.
#include <string>
#include <vector>

namespace alpenglow {

class OfferTally {
 public:
  static OfferTally& Inst();
  void Reset();
  // One window's answer: every card it offered, and the one taken (-1: none).
  void Answered(const std::vector<std::string>& iOffered, int iTaken);
  // One card offered, taken or not (the deal, where several may be taken).
  void Offered(const std::string& iCard, bool iTaken);
  const std::vector<std::string>& taken() const { return mTaken; }
  const std::vector<std::string>& skipped() const { return mSkipped; }

 private:
  std::vector<std::string> mTaken;
  std::vector<std::string> mSkipped;
};

}  // namespace alpenglow
