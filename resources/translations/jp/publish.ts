<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>Preparing image...</source>
        <translation>画像を準備しています...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロードしています...</translation>
    </message>
    <message>
        <source>Upload Directory</source>
        <translation>アップロード先フォルダー</translation>
    </message>
    <message>
        <source>Image published. Press &apos;Show&apos; to check it out</source>
        <translation>画像を公開しました。「表示」をクリックすると確認できます。</translation>
    </message>
    <message>
        <source>Write something:</source>
        <translation>コメントを入力:</translation>
    </message>
    <message>
        <source>The Program requires access to your photo albums and publish permission to upload photos on your behalf</source>
        <translation>写真をユーザーに代わってアップロードするには、フォトアルバムへのアクセスと公開の許可が必要です。</translation>
    </message>
    <message>
        <source>Publish on behalf of </source>
        <translation>公開する名義: </translation>
    </message>
    <message>
        <source>Select album:</source>
        <translation>アルバムを選択:</translation>
    </message>
    <message>
        <source>Creating new album...</source>
        <translation>新しいアルバムを作成しています...</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>「ログイン」をクリックして %1 にログインしてください。</translation>
    </message>
    <message>
        <source>An error occurred!</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured: set %2 in the settings.</source>
        <translation>%1 への公開は設定されていません。設定で %2 を指定してください。</translation>
    </message>
    <message>
        <source>Select Blog:</source>
        <translation>ブログを選択:</translation>
    </message>
    <message>
        <source>You&apos;ve signed in as </source>
        <translation>ログイン中のアカウント: </translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>新しいアルバム</translation>
    </message>
</context>
</TS>
