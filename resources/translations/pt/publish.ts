<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>Preparing image...</source>
        <translation>Preparando a imagem...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Upload Directory</source>
        <translation>Pasta de envio</translation>
    </message>
    <message>
        <source>Image published. Press &apos;Show&apos; to check it out</source>
        <translation>Imagem publicada. Clique em &quot;Mostrar&quot; para vê-la</translation>
    </message>
    <message>
        <source>Write something:</source>
        <translation>Escreva algo:</translation>
    </message>
    <message>
        <source>The Program requires access to your photo albums and publish permission to upload photos on your behalf</source>
        <translation>O programa precisa de acesso aos seus álbuns de fotos e de permissão de publicação para enviar fotos em seu nome</translation>
    </message>
    <message>
        <source>Publish on behalf of </source>
        <translation>Publicar em nome de </translation>
    </message>
    <message>
        <source>Select album:</source>
        <translation>Selecione o álbum:</translation>
    </message>
    <message>
        <source>Creating new album...</source>
        <translation>Criando novo álbum...</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Clique em &quot;Entrar&quot; para acessar o %1</translation>
    </message>
    <message>
        <source>An error occurred!</source>
        <translation>Ocorreu um erro!</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured: set %2 in the settings.</source>
        <translation>A publicação no %1 não está configurada: defina %2 nas configurações.</translation>
    </message>
    <message>
        <source>Select Blog:</source>
        <translation>Selecione o blog:</translation>
    </message>
    <message>
        <source>You&apos;ve signed in as </source>
        <translation>Você entrou como </translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Novo álbum</translation>
    </message>
</context>
</TS>
