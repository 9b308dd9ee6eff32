-- Building types: design room temperatures of EN 12831 national annexes,
-- 250 mbar (2500 daPa) per circuit, circuit lengths of the pipe makers'
-- laying guides (100 m for 16-17 mm pipe, 120 m for 20 mm), temperature
-- drops of EN 1264-3 design practice. Coverings are codes of "pavimenti".
INSERT INTO AqvyTipo_impianto (impianto, descrizione, defa_tempamb, defa_codriv, defa_temp_sotto, defa_spess_massetto, defa_ru_sotto, defa_maxpa, defa_maxlung, defa_mindtls, defa_maxdtls, defa_mindt, defa_maxdt, defa_cod_pav, codditta, oldImpianto) VALUES
  ('RES', 'Residenziale',  20, 1, 15, 45, 0.15, 2500, 100, 4, 6, 3, 10, 'B30P16C', 'LMV', 0),
  ('UFF', 'Uffici',        20, 3, 15, 45, 0.15, 2500, 100, 4, 6, 3, 10, 'B30P16C', 'LMV', 0),
  ('SCU', 'Scuole',        20, 3, 15, 45, 0.15, 2500, 100, 4, 6, 3, 10, 'B50P16C', 'LMV', 0),
  ('IND', 'Industriale',   16, 1, 10, 45, 0.15, 2500, 120, 5, 8, 4, 12, 'B50P20C', 'LMV', 0);

-- Firm settings: floor temperature limits of EN 1264-2 (29 °C occupied zone,
-- 35 °C perimeter zone, 33 °C bathrooms; rises of 9 K and 15 K), absolute
-- limits up to a room temperature of 20 °C and rises above it, supply
-- temperatures 30-50 °C, manifolds of up to 14 outlets (12 by default).
INSERT INTO AQVYELDITTE (Codditta, DescrDitta, KV3, KV1, KV2, um_perdita, um_portata, impianto,
    Tmandata1, Tmandata2, Tmandata_modifica, vis_form_u_temp, Cambia_temp_auto, Cambia_temp_auto_solo_sfav,
    Nmax_uscite_colle, Defa_uscite_colle, computo_di_massimavis, computo_di_massimastampa, computo_IVA_vis, ScontoTrasporto,
    Min_supmarg_in_separati, Viscambia_rivestimento, circ_separati, min_lung_circuito_avverti, min_lung_circuito_cancella,
    usa29_se_minore20, usa29_se_maggiore20, CD_Valuta_nazionale,
    Max_deltaK_in_res, Max_deltaK_in_marg, Max_tempav_in_res, Max_tempav_in_marg, Max_tempav_in_wc,
    temp_soglia_per_il_calcolo, temp_soglia_per_il_calcolo_wc, temp_se_minoresoglia, temp_se_maggioresoglia, temp_se_wc,
    Resistenza_terreno, Doppia_valuta, DF_Valuta_nazionale, Scelta_collettore_prima, Stampa_immagini_ripetute,
    Ordinamento_articoli, filtra_impianti) VALUES
  ('LMV', 'Lumivara Demo', 1.7, 0.15, 1.0, 'daPa', 'kg/h', 'RES',
    30, 50, -1, 0, -1, 0,
    14, 12, -1, -1, -1, 0,
    4, -1, 0, 20, 5,
    0, 0, 0,
    9, 15, 29, 35, 33,
    20, 24, 2, 1, 2,
    0.6, 0, '2002-01-01', 0, -1,
    1, 0);

-- Levels of the bill of quantities: the article groups of a floor-heating
-- price list.
INSERT INTO AQVY_filtri (Livellon, LivelloT) VALUES
  (1, 'Pannelli isolanti'),
  (2, 'Tubi'),
  (3, 'Collettori'),
  (4, 'Cassette per collettori'),
  (5, 'Raccordi'),
  (6, 'Fasce perimetrali'),
  (7, 'Accessori di posa'),
  (8, 'Additivi per massetto'),
  (9, 'Giunti di dilatazione'),
  (10, 'Regolazione'),
  (11, 'Teste elettrotermiche'),
  (12, 'Varie');
