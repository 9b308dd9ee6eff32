-- Messages of the PDF copies of the documents.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (94000,
  'Salva come PDF',
  'Save as PDF',
  'Guardar como PDF',
  'Enregistrer en PDF',
  'Als PDF speichern',
  'Guardar como PDF');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (94001,
  'LibreOffice non è installato: la copia PDF non è stata creata. Il documento RTF è stato scritto:',
  'LibreOffice is not installed: no PDF copy was made. The RTF document was written:',
  'LibreOffice no está instalado: no se ha creado la copia PDF. El documento RTF se ha escrito:',
  'LibreOffice n''est pas installé : aucune copie PDF n''a été créée. Le document RTF a été écrit :',
  'LibreOffice ist nicht installiert: Es wurde keine PDF-Kopie erstellt. Das RTF-Dokument wurde geschrieben:',
  'O LibreOffice não está instalado: não foi criada a cópia PDF. O documento RTF foi escrito:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (94002,
  'Conversione in PDF non riuscita:',
  'The conversion into PDF failed:',
  'La conversión a PDF ha fallado:',
  'La conversion en PDF a échoué :',
  'Die Umwandlung in PDF ist fehlgeschlagen:',
  'A conversão para PDF falhou:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (94003,
  'Conversione in PDF in corso...',
  'Converting into PDF...',
  'Convirtiendo a PDF...',
  'Conversion en PDF en cours...',
  'Umwandlung in PDF läuft...',
  'A converter para PDF...');
