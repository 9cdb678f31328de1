#include "app/Selectstreamfrm.h"

#include <cstdio>
#include <memory>

#include "app/Dropshadow.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/windowing/Application.h"
#include "engine/Videoinforeader.h"

namespace {

AnsiString VideoLine(int number, const VideoStreamInfo& stream) {
  char line[512];
  const TDisplayAspect aspect = DisplayAspect(stream);
  std::snprintf(line, sizeof line, "Video Stream %d : %d x %d (%d : %d), %.3f fps, Video Codec: %s", number,
                stream.Width, stream.Height, aspect.Numerator, aspect.Denominator, stream.FrameRate,
                stream.CodecName);
  return line;
}

AnsiString AudioLine(int number, const AudioStreamInfo& stream) {
  char line[512];
  std::snprintf(line, sizeof line, "Audio Stream %d : %d Hz, %d channels, Audio Codec: %s", number,
                stream.SampleRate, stream.Channels, stream.CodecName);
  return line;
}

}  // namespace

TSelectStreamForm::TSelectStreamForm(TComponent* owner, const TVideoInfoReader* reader) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  lblFileName->SetCaption(reader->GetFileName());
  lblFileName->SetHint(reader->GetFileName());
  for (int i = 0; i < reader->GetVideoStreamCount(); ++i) {
    cbVideoStream->Items()->Add(VideoLine(i + 1, reader->GetVideoStream(i)));
  }
  for (int i = 0; i < reader->GetAudioStreamCount(); ++i) {
    cbAudioStream->Items()->Add(AudioLine(i + 1, reader->GetAudioStream(i)));
  }
  cbVideoStream->SetItemIndex(0);
  cbAudioStream->SetItemIndex(0);
}

void TSelectStreamForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

void TSelectStreamForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
  if (key == VK_ESCAPE) Close();
}

bool ChooseStreamsInDialog(const TVideoInfoReader& reader, int& videoStream, int& audioStream) {
  TComponent* owner = Application != nullptr ? Application->MainForm() : nullptr;
  std::unique_ptr<TSelectStreamForm> form(NewForm<TSelectStreamForm>(owner, &reader));
  form->ShowModal();
  videoStream = form->cbVideoStream->GetItemIndex();
  audioStream = form->cbAudioStream->GetItemIndex();
  return true;
}

void RegisterSelectStreamForm() {
  using S = TSelectStreamForm;
  RegisterFormClass(S::StaticClass(), {Handler("FormKeyDown", &S::FormKeyDown)},
                    {Field("DSF", &S::DSF), Field("lblFileName", &S::lblFileName),
                     Field("cbVideoStream", &S::cbVideoStream), Field("cbAudioStream", &S::cbAudioStream),
                     Field("btnOK", &S::btnOK)});
}
